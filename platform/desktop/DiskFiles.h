/*
 * Declares file access by name within a single folder, which is fixed when the object is made.
 */
#pragma once

#include "platform/device/Files.h"

/// The player's folder on the disk.
class DiskFiles : public Files {
public:
    explicit DiskFiles(std::string folder) : _folder(std::move(folder)) {}

    std::string PathOf(const std::string& name) const override;
    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) override;
    bool Write(const std::string& name, std::string_view contents) override;
    bool Append(const std::string& name, std::string_view contents) override;
    bool Flush(const std::string& name) override;
    bool Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

private:
    // `mode` is the extra open flag: O_TRUNC replaces the contents, O_APPEND adds to them.
    bool Put(const std::string& name, std::string_view contents, int mode);
    // Call it straight after the failing call, while errno still holds the reason.
    bool FailWithErrno(const std::string& name);

    std::string _folder;
};
