/*
 * Lists the screens and languages to try, names them for test reports, and checks the pointing
 * hands that a running game shows. The count it returns lets a test notice that there was no hand
 * to check.
 */
#include "tests/support/HandChecks.h"

#include <gmock/gmock.h>

#include "services/localization/GameLanguage.h"
#include "tools/playtest/Hands.h"

std::vector<Reader> Readers() {
    std::vector<Reader> readers{{{720, 1600}, "en"}};
    for (const LanguageInfo& info : kLanguages) readers.push_back({{720, 1280}, std::string(info.code)});
    return readers;
}

void PrintTo(const Reader& reader, std::ostream* out) {
    *out << fmt::format("{}x{} in {}", reader.size.x, reader.size.y, reader.language);
}

std::string ReaderName(const testing::TestParamInfo<Reader>& info) {
    // Google Test takes only letters, digits and underscores here, hence names like en_720x1600.
    return fmt::format("{}_{}x{}", info.param.language, info.param.size.x, info.param.size.y);
}

int ExpectHandsOnTheirControls(Playtest& game) {
    const std::vector<PointingHand> hands = FollowHands(game);
    for (const PointingHand& hand : hands) {
        // Comparing with a list of one also fails a hand that lands on nothing.
        EXPECT_EQ(hand.landsOn, std::vector{hand.control})
            << hand.path << " comes down at " << hand.fingertip.x << ", " << hand.fingertip.y;
        EXPECT_THAT(hand.covers, testing::IsEmpty()) << hand.path;
    }
    return static_cast<int>(hands.size());
}
