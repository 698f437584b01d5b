/*
 * Builds safe replacement and the keeping of damaged contents on the virtual file operations.
 */
#include "platform/device/Files.h"

#include <fmt/format.h>

bool Files::Replace(const std::string& name, std::string_view contents) {
    const std::string draft = name + ".new";
    // The draft is flushed before the rename; otherwise a power cut could leave the real name on
    // contents that never reached the disk.
    if (Write(draft, contents) && Flush(draft) && Rename(draft, name)) return true;
    Remove(draft);
    return false;
}

std::optional<std::string> Files::KeepDamaged(const std::string& name, std::string_view contents) {
    std::string copy = FreeDamagedName(name);
    if (!Replace(copy, contents)) return std::nullopt;
    return copy;
}

std::string Files::FreeDamagedName(const std::string& name) const {
    for (int number = 1;; ++number) {
        std::string candidate = fmt::format("{}.damaged-{}", name, number);
        if (!Exists(candidate)) return candidate;
    }
}

bool Files::Fail(std::string reason) {
    _lastError = std::move(reason);
    return false;
}
