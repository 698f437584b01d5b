#pragma once

#include <string>
#include <utility>

/// Names a text of data/texts: a number (`39`) or a readable key (`"shop.title"`). Data writes either as it stands.
struct TextId {
    std::string key;

    TextId() = default;
    TextId(int id) : key(std::to_string(id)) {}
    TextId(const char* key) : key(key) {}
    TextId(std::string key) : key(std::move(key)) {}

    bool IsEmpty() const { return key.empty(); }
    bool operator==(const TextId&) const = default;
};
