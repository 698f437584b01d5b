/*
 * Checks that preferences survive a trip through a simulated file store: one object writes and
 * flushes, and a second one built on the same files reads. Text that cannot be used is moved to a
 * numbered name while the defaults apply. A flush that fails leaves its values waiting for the
 * next one.
 */
#include "platform/device/Preferences.h"
#include "tests/support/GameFixture.h"

namespace {

struct PreferencesTest : GameFixture {
    SimulatedFiles files{Profile()};
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesThroughTheFile) {
    Preferences written(files);
    written.SetInt("count", -7);
    written.SetFloat("volume", 0.1f);
    written.SetFloat("whole", 2);
    written.SetString("name", "Жанна \"\n");
    written.SetInt("gone", 1);
    written.DeleteKey("gone");
    written.Flush();

    const Preferences read(files);
    EXPECT_EQ(read.GetInt("count"), -7);
    EXPECT_EQ(read.GetFloat("volume"), 0.1f);
    EXPECT_EQ(read.GetFloat("whole"), 2);
    EXPECT_EQ(read.GetString("name"), "Жанна \"\n");
    // The stored value is a string, so asking for an int gives the default passed in, 5.
    EXPECT_EQ(read.GetInt("name", 5), 5);
    EXPECT_FALSE(read.HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAndTheDefaultsApply) {
    int number = 0;
    // Two of these hold a usable "a", yet the bad "b" beside it makes the whole file count as
    // damaged.
    for (const char* text : {"", R"({"a": 1)", "[1]", R"({"a": 1, "b": {}})", R"({"a": 1, "b": 99999999999})"}) {
        WriteFile("preferences.json", text);
        EXPECT_EQ(Preferences(files).GetInt("a", 5), 5) << text;
        EXPECT_EQ(files.Read("preferences.json.damaged-" + std::to_string(++number)), text);
        EXPECT_FALSE(HasFile("preferences.json"));
    }
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTriedAgain) {
    ExpectError("Not saved");
    Preferences preferences(files);
    preferences.SetInt("a", 1);
    files.FailOperation(1);
    preferences.Flush();
    EXPECT_FALSE(HasFile("preferences.json"));
    preferences.Flush();
    EXPECT_EQ(Preferences(files).GetInt("a"), 1);
}

}  // namespace
