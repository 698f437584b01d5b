/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with its
 * contents.
 */
#include "tools/playtest/device/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "bannermarch-XXXXXX") {
    // Replaces the X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
