#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "tools/playtest/Playtest.h"

/// A test that plays the real game on a temporary profile, with all the steps of Playtest. Set `options` and write
/// files as needed, then Start. An error in the log that the test did not expect fails it.
class GameFixture : public testing::Test, public Playtest {
protected:
    void TearDown() override;

    /// At some point of the test an error containing this must be logged; any number of them may be.
    void ExpectError(const std::string& part) { _expectedErrors.push_back(part); }
    /// Whether a message of any type containing this has been logged.
    bool Logged(const std::string& part);

    /// Files of the player's folder, whether the game runs or not. A missing one reads as empty.
    std::string ReadFile(const std::string& name);
    void WriteFile(const std::string& name, const std::string& contents);
    bool HasFile(const std::string& name);
    /// What the next Start finds: `WritePreferences({{"GDPR", 1}})`.
    void WritePreferences(const Json& values);

    /// The payloads of the analytics events of that name, oldest first.
    std::vector<Json> Reported(const std::string& event);
    /// What was added to, or set as, that attribute of the player's profile, oldest first.
    std::vector<Json> ReportedAttribute(const std::string& attribute);

    /// The colour of the label at a path that ends that way.
    Color ColorAt(const std::string& label);

private:
    std::vector<Json> AnalyticsRecords();

    std::vector<std::string> _expectedErrors;
    std::vector<std::string> _messages;
};
