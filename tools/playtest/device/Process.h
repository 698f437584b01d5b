#pragma once

#include <sys/types.h>

#include <string>

#include "tools/playtest/device/TemporaryFolder.h"

/// A shell command running beside this one, with the built programs on its PATH. It is ended with this object.
class Process {
public:
    explicit Process(const std::string& command, const std::string& input = "");
    ~Process();

    /// Waits for the end and returns the exit status, or -1 after a signal.
    int Finish();
    /// Asks it to end, as a desktop does at logging out, and returns the exit status.
    int Terminate();
    pid_t Id() const { return _id; }
    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder _streams;
    pid_t _id = 0;
    int _status = -1;
};
