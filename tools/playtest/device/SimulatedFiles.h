#pragma once

#include "platform/desktop/DiskFiles.h"

/// Real files whose operations can be made to fail, and which do not wait for the disk.
class SimulatedFiles : public DiskFiles {
public:
    using DiskFiles::DiskFiles;

    /// Fails the Nth read, write, append, flush or rename from now, counted from 1. A failed write leaves half.
    void FailOperation(int number) { _untilFailure = number; }
    /// False once that operation has been reached.
    bool IsFailurePending() const { return _untilFailure > 0; }

    std::optional<std::string> Read(const std::string& name) override;
    bool Write(const std::string& name, std::string_view contents) override;
    bool Append(const std::string& name, std::string_view contents) override;
    bool Flush(const std::string& name) override;
    bool Rename(const std::string& from, const std::string& to) override;

private:
    bool Proceeds();

    int _untilFailure = 0;
};
