/*
 * Checks the parser of the start-up document: store entries split by "~", then "┐", then key and
 * value pairs.
 */
#include <gtest/gtest.h>

#include "state/boot/GameDataDocument.h"

TEST(GameDataDocument, AcceptsExactlyTheVersionsOfOurStoresLastEntry) {
    // The store name may sit inside a longer one, but case and spaces count. When a store is
    // listed twice, the last entry decides.
    const std::pair<const char*, bool> cases[] = {
        {"Google Play:1.0.1|1.0.2~Other Store:9┐a:b", true},
        {"note~Our Google Play list:1.0.2:9┐a:b┐ignored", true},
        {"Google Play:1.0.2 ┐a:b", false},
        {"google play:1.0.2┐a:b", false},
        {"Google Play:1.0.2~Google Play:2┐a:b", false},
        {"┐a:b", false},
    };
    for (const auto& [text, accepted] : cases) {
        EXPECT_EQ(GameDataDocument::Parse(text).value().Accepts("1.0.2"), accepted) << text;
    }
}

TEST(GameDataDocument, ABrokenFormatGivesNothing) {
    for (const char* text : {"", "<html>Sign in</html>", "Google Play:1┐", "Google Play:1┐a:b~c", "Google Play┐a:b"}) {
        EXPECT_FALSE(GameDataDocument::Parse(text)) << text;
    }
}
