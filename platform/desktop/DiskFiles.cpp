/*
 * Implements the file operations with POSIX calls on paths inside one folder. Write and Append
 * share Put and differ only in the open flag. Failures other than those of Exists and Remove go
 * through FailWithErrno, which must run before another call can change errno.
 */
#include "platform/desktop/DiskFiles.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/desktop/Descriptor.h"

std::string DiskFiles::PathOf(const std::string& name) const {
    return _folder + "/" + name;
}

bool DiskFiles::Exists(const std::string& name) const {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> DiskFiles::Read(const std::string& name) {
    const Descriptor file(PathOf(name), O_RDONLY);
    std::string contents;
    std::array<char, BUFSIZ> block;
    // A failed open skips the loop and leaves its errno for the report. An empty file returns an
    // empty string, not nullopt.
    while (file) {
        const ssize_t count = read(file.Number(), block.data(), block.size());
        if (count == 0) return contents;
        if (count < 0) break;
        contents.append(block.data(), count);
    }
    FailWithErrno(name);
    return std::nullopt;
}

bool DiskFiles::Write(const std::string& name, std::string_view contents) {
    return Put(name, contents, O_TRUNC);
}

bool DiskFiles::Append(const std::string& name, std::string_view contents) {
    return Put(name, contents, O_APPEND);
}

bool DiskFiles::Flush(const std::string& name) {
    const Descriptor file(PathOf(name), O_RDONLY);
    // fsync works on the file, not on one descriptor's writes, so opening it again also flushes
    // what Put wrote earlier.
    return (file && fsync(file.Number()) == 0) || FailWithErrno(name);
}

bool DiskFiles::Rename(const std::string& from, const std::string& to) {
    return std::rename(PathOf(from).c_str(), PathOf(to).c_str()) == 0 || FailWithErrno(to);
}

void DiskFiles::Remove(const std::string& name) {
    unlink(PathOf(name).c_str());
}

bool DiskFiles::Put(const std::string& name, std::string_view contents, int mode) {
    const Descriptor file(PathOf(name), O_WRONLY | O_CREAT | mode);
    if (!file) return FailWithErrno(name);
    // write may take only part of the bytes, so the rest is offered again.
    while (!contents.empty()) {
        const ssize_t count = write(file.Number(), contents.data(), contents.size());
        if (count < 0) return FailWithErrno(name);
        contents.remove_prefix(count);
    }
    return true;
}

bool DiskFiles::FailWithErrno(const std::string& name) {
    // Taken first, since building the path could change errno.
    const std::string reason = std::strerror(errno);
    return Fail(PathOf(name) + ": " + reason);
}
