#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

/// Fails the test for every logged error that the test has not taken.
class LogWatcher {
public:
    ~LogWatcher() {
        for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
    }

    /// The errors since the last call, which now count as expected.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
    Log::Hook _hook = Log::Listen([this](const LogEntry& entry) {
        if (entry.type == LogType::Error) _errors.push_back(entry.message);
    });
};
