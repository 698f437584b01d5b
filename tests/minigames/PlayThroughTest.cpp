/*
 * Plays each mini-game at its difficulties through to a win and then loses by doing nothing,
 * checking that the stored difficulty goes up and down again.
 */
#include "tests/minigames/MiniGameFixture.h"

namespace {

struct Level {
    int game;
    int difficulty;
};

// The suite takes its test names from this output, for example snake0, so it has to stay unique
// and free of spaces and signs.
std::ostream& operator<<(std::ostream& stream, const Level& level) {
    return stream << MiniGames::MiniGame::At(level.game).ident << level.difficulty;
}

class MiniGamePlayThrough : public MiniGameFixture, public testing::WithParamInterface<Level> {};

TEST_P(MiniGamePlayThrough, APersonCanWinAndDoingNothingLoses) {
    const auto [index, difficulty] = GetParam();
    const MiniGames::MiniGame& game = MiniGames::MiniGame::At(index);
    const std::string key = std::string(game.name) + "_DIFFICULT";
    // A nonzero seed from the command line gives other layouts. It has to be set before Enter,
    // which seeds the generator from the options.
    if (const int seed = GTEST_FLAG_GET(random_seed)) options.seed = seed;
    Enter(index, {{key, difficulty}});
    StartRun();
    PlayMiniGame(*this, index);
    Wait(2);
    ASSERT_TRUE(Shows("VICTORY")) << "progress " << MiniGameEngine(index).Progress(false);
    // At the top a win changes nothing: the sentry at 2 stays at 2, and the defeat brings it to 1.
    const int raised = std::min(difficulty + 1, game.topDifficulty);
    EXPECT_EQ(Prefs().GetInt(key), raised);

    Repeat();
    StartRun();
    WaitUntil([&] { return Shows("DEFEAT"); }, 60);
    EXPECT_EQ(Prefs().GetInt(key), raised - 1);
}

INSTANTIATE_TEST_SUITE_P(, MiniGamePlayThrough,
                         testing::Values(Level{MiniGameIndex::Snake, 0}, Level{MiniGameIndex::Snake, 1},
                                         Level{MiniGameIndex::Rider, 0}, Level{MiniGameIndex::Rider, 1},
                                         Level{MiniGameIndex::Rider, 2}, Level{MiniGameIndex::Sentry, 0},
                                         Level{MiniGameIndex::Sentry, 1}, Level{MiniGameIndex::Sentry, 2}),
                         testing::PrintToStringParamName());

}  // namespace
