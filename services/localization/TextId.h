#pragma once

#include <string>
#include <utility>

#include "platform/data/Codec.h"

/// Names a text of data/texts: a number (`39`) or a readable key (`"shop.title"`). Data writes either as it stands,
/// and the data check reports one that has no text.
struct TextId {
    std::string key;

    TextId() = default;
    TextId(int id) : key(std::to_string(id)) {}
    TextId(const char* key) : key(key) {}
    TextId(std::string key) : key(std::move(key)) {}

    /// Data says "no text" by leaving the id out, or with -1.
    bool IsEmpty() const { return key.empty() || key == "-1"; }
    bool operator==(const TextId&) const = default;
};

template <>
struct Codec<TextId> {
    static void Read(TextId& id, const Data& data, Node*) { id.key = data.Text(); }
    static Data Write(const TextId& id);
    static void Check(const TextId& id, Problems& problems);
};
