/*
 * Creates the profile folder, checks that it can be used, and takes an exclusive lock on the
 * folder itself, so no lock file is left behind.
 */
#include "platform/desktop/ProfileLock.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "platform/device/Device.h"
#include "platform/device/Host.h"

namespace {

const std::string& MakeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories also succeeds for a folder that already exists, whatever its permissions,
    // so access is tested separately.
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::runtime_error(fmt::format("cannot keep progress in {}: {}", folder, error.message()));
    return folder;
}

}  // namespace

ProfileLock::ProfileLock(const std::string& folder, Host& host) : _folder(MakeFolder(folder), O_RDONLY | O_DIRECTORY) {
    // A file system that has no locks is no reason to refuse to play.
    if (flock(_folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // EWOULDBLOCK means that another open descriptor holds the lock; LOCK_NB makes flock
        // report this instead of waiting.
        const std::string line = fmt::format("another copy of the game is already running on {}", folder);
        std::string sentence = line;
        sentence.front() = static_cast<char>(std::toupper(sentence.front()));
        host.ShowMessageBox(Device::ProductName(), sentence + ".");
        throw std::runtime_error(line);
    }
}
