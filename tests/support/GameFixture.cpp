/*
 * Turns what a game leaves behind, its log and the files of its profile, into answers a test can
 * assert on. Files go through a new DiskFiles each time, so they can be read and written whether
 * or not the game runs. The analytics queries share one reader, which flushes a running game and
 * then parses its file line by line.
 */
#include "tests/support/GameFixture.h"

#include "platform/core/Strings.h"
#include "platform/device/AnalyticsService.h"
#include "platform/ui/Label.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool AnyContains(const std::vector<std::string>& texts, const std::string& part) {
    return std::ranges::any_of(texts, [&](const std::string& text) { return Contains(text, part); });
}

}  // namespace

void GameFixture::TearDown() {
    // Closing comes before the errors are taken, so that those logged on the way out are judged
    // too.
    Close();
    const std::vector<std::string> errors = TakeErrors();
    for (const std::string& part : _expectedErrors) {
        EXPECT_TRUE(AnyContains(errors, part)) << "Expected in the log: " << part;
    }
    // The set makes an error that was logged many times fail the test once.
    for (const std::string& error : std::set(errors.begin(), errors.end())) {
        const auto expects = [&](const std::string& part) { return Contains(error, part); };
        if (std::ranges::none_of(_expectedErrors, expects)) ADD_FAILURE() << "Error in the log: " << error;
    }
}

bool GameFixture::Logged(const std::string& part) {
    // Entries taken from the log are kept, so a later question still finds a message that an
    // earlier call took out.
    for (const Json& entry : TakeLog()) _messages.push_back(entry["message"]);
    return AnyContains(_messages, part);
}

std::string GameFixture::ReadFile(const std::string& name) {
    return DiskFiles(Profile()).Read(name).value_or("");
}

void GameFixture::WriteFile(const std::string& name, const std::string& contents) {
    ASSERT_TRUE(DiskFiles(Profile()).Write(name, contents));
}

bool GameFixture::HasFile(const std::string& name) {
    return DiskFiles(Profile()).Exists(name);
}

void GameFixture::WritePreferences(const Json& values) {
    WriteFile("preferences.json", ToLine(values));
}

std::vector<Json> GameFixture::AnalyticsRecords() {
    // Events not yet flushed would be missing from the file. A closed game has no device to ask.
    if (IsRunning()) Device::Current().analytics->Flush();
    std::vector<Json> records;
    const std::string file = ReadFile("analytics.jsonl");
    for (const std::string_view line : Split(file, "\n")) {
        // The newline after the last record leaves an empty piece, which would not parse.
        if (!line.empty()) records.push_back(Json::parse(line));
    }
    return records;
}

std::vector<Json> GameFixture::Reported(const std::string& event) {
    std::vector<Json> payloads;
    for (Json& record : AnalyticsRecords()) {
        if (record["event"] == event) payloads.push_back(record["payload"]);
    }
    return payloads;
}

std::vector<Json> GameFixture::ReportedAttribute(const std::string& attribute) {
    std::vector<Json> values;
    for (Json& record : AnalyticsRecords()) {
        for (const Json& update : record["profile"]) {
            // An update holds its value under "add" or under "set": {"attribute": "x", "add": 5}
            // yields 5.
            if (update["attribute"] == attribute) values.push_back(update[update.contains("add") ? "add" : "set"]);
        }
    }
    return values;
}

Color GameFixture::ColorAt(const std::string& label) {
    return NodeAt(label).Require<Label>().color;
}
