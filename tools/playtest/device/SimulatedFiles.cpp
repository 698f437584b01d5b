/*
 * Counts file operations down to the one that is to fail.
 */
#include "tools/playtest/device/SimulatedFiles.h"

std::optional<std::string> SimulatedFiles::Read(const std::string& name) {
    return Proceeds() ? DiskFiles::Read(name) : std::nullopt;
}

bool SimulatedFiles::Write(const std::string& name, std::string_view contents) {
    const bool whole = Proceeds();
    // Half is really written before the call returns false: 4 bytes of 9.
    return DiskFiles::Write(name, whole ? contents : contents.substr(0, contents.size() / 2)) && whole;
}

bool SimulatedFiles::Append(const std::string& name, std::string_view contents) {
    return Proceeds() && DiskFiles::Append(name, contents);
}

bool SimulatedFiles::Flush(const std::string&) {
    return Proceeds();
}

bool SimulatedFiles::Rename(const std::string& from, const std::string& to) {
    return Proceeds() && DiskFiles::Rename(from, to);
}

bool SimulatedFiles::Proceeds() {
    // With 2 set, the first operation leaves 1 and goes on, and the second reaches 0 and fails.
    // After that 0 lets everything through again.
    return _untilFailure == 0 || --_untilFailure > 0 || Fail("simulated disk failure");
}
