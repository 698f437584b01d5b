/*
 * Checks what the choice between a chest's two slots pays, and how the panel stops and restores
 * time and muffles the music meanwhile. A test opens a chest by tapping it, reads the offered
 * kinds and amounts from the panel, works out the holdings they should lead to, and only then
 * takes the reward and compares. Coins belong to the level; gold, gems and items belong to the
 * bag. Rewards arriving late, through a direct call, must not pay a second time or after the
 * level's end.
 */
#include <set>

#include "level/road/Chest.h"
#include "level/screen/ChestPanel.h"
#include "level/screen/GameUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "tests/level/screen/ScreenFixture.h"

namespace {

using Kind = ChestPanel::Kind;

class ChestChoice : public ScreenFixture {
protected:
    static ChestPanel& Panel() { return *GameUI::Instance()->chestPanel; }

    /// Puts a chest beside the hero and taps it.
    void OpenChest() {
        Template<Chest>(Data("level/chest"))
            .Make(Hero().node->Position() + Vec3(0, 0, 5), {1, 0, 0, 0}, Level().effectContainer);
        Step();
        Press("Effects/Chest");
    }

    /// By Kind.
    static std::array<int, 4> Holdings() {
        const Bag& bag = *Bag::Instance();
        // The order has to match the numbers of Kind, because HoldingsWith uses a kind as an
        // index.
        return {Level().coins, bag.gold, bag.gem, static_cast<int>(bag.Items().size())};
    }

    /// The holdings after these kinds of the open chest have been paid.
    static std::array<int, 4> HoldingsWith(std::initializer_list<Kind> kinds) {
        const std::array amounts = {Panel().chestCoinsCount, Panel().chestGoldCount, Panel().chestGemCount, 1};
        // Starts from the holdings of this moment, so it has to be called before the reward is
        // pressed.
        std::array<int, 4> holdings = Holdings();
        for (const Kind kind : kinds) holdings[static_cast<int>(kind)] += amounts[static_cast<int>(kind)];
        return holdings;
    }
};

TEST_F(ChestChoice, EitherSlotOfEveryPairPaysWhatItShows) {
    constexpr int kWave = 10;
    Enter(
        "{roster: {goblin: {enemy: enemies/goblin, spawnTime: 0}, late: {enemy: enemies/goblin, spawnTime: 9999}}, "
        "plan: [[goblin: 1], [goblin: 1], [goblin: 1], [goblin: 1], [goblin: 1], [goblin: 1], [goblin: 1], "
        "[goblin: 1], [goblin: 1], [goblin: 1], [late: 1]]}");
    Level().StartAdventure();
    KillAsTheyCome(kWave);
    Level().PauseAdventure();
    Level().SetGameSpeed(2);

    std::set<std::tuple<Kind, Kind, int>> seen;
    // Four pairs, each taken from both slots, make eight entries. Kinds come by chance, so the
    // limit of 200 stops a pair that never turns up from looping forever.
    for (int chest = 0; seen.size() < 8; ++chest) {
        ASSERT_LT(chest, 200);
        OpenChest();
        ASSERT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(Level().musicSource->lowPass);
        const std::array kinds = {Panel().chestSlot1Reward, Panel().chestSlot2Reward};
        // An item in the second slot raises the coins beside it by 30. An item in the first raises
        // the gems from 2 to 5 up to 5 to 8.
        EXPECT_EQ(Panel().chestCoinsCount, kinds[1] == Kind::Item ? 85 : 55);
        EXPECT_EQ(Panel().chestGoldCount, 64);
        EXPECT_NEAR(Panel().chestGemCount, kinds[0] == Kind::Item ? 6.5 : 3.5, 1.5);

        // The first time a pair comes up its left slot is taken, later the right one. A pair
        // already done adds nothing to the set.
        const int slot = seen.contains({kinds[0], kinds[1], 0}) ? 1 : 0;
        seen.insert({kinds[0], kinds[1], slot});
        const auto expected = HoldingsWith({kinds[slot]});
        const int kind = static_cast<int>(kinds[slot]);
        EXPECT_EQ(TextAt(fmt::format("SLOT_{}/_count", slot + 1)),
                  fmt::format("x{}", expected[kind] - Holdings()[kind]));
        Press(fmt::format("GameUI.GetChestReward({})", slot));
        EXPECT_EQ(Holdings(), expected);
        // 1.6 is the scale of speed 2: closing the panel restores the chosen speed, not plain 1.
        EXPECT_FLOAT_EQ(Time::Scale(), 1.6f);
        EXPECT_FALSE(Level().musicSource->lowPass);
        EXPECT_EQ(Level().chestsOpened, chest + 1);
    }
}

TEST_F(ChestChoice, TheBuffRaisesTheAmountsInWholeNumbers) {
    Enter();
    State().buffChests = true;
    State().buffChestsTimer = 1000;
    const int percent = static_cast<int>(Db().GetBuffEffectValue(BuffIndex::Chests));
    OpenChest();
    // The division drops fractions: at 50 percent, for example, 15 coins would become 22 rather
    // than 22.5.
    EXPECT_EQ(Panel().chestCoinsCount, 15 + 15 * percent / 100);
    EXPECT_EQ(Panel().chestGoldCount, 4 + 4 * percent / 100);
}

TEST_F(ChestChoice, TheExtraChoicesTakeTurns) {
    Enter();
    const Guard& guard = Hire("swordsman1", 0);
    const std::string one = "GameUI.GetChestReward(0)";
    const std::string both = "GameUI.GetChestBothReward";
    const std::string give = "GameUI.GiveChestRewardToGuards";
    // An offer that is passed over comes again: both is declined on the second chest and offered
    // on the third. Once taken, a plain chest follows, then the gift to the guards, then both
    // again.
    const std::pair<std::string, std::string> offeredAndChosen[] = {{one, one}, {both, one},  {both, both},
                                                                    {one, one}, {give, give}, {both, one}};
    for (const auto& [offered, chosen] : offeredAndChosen) {
        OpenChest();
        EXPECT_EQ(CanPress(both), offered == both);
        EXPECT_EQ(CanPress(give), offered == give);
        auto expected = HoldingsWith({Panel().chestSlot1Reward});
        if (chosen == both) expected = HoldingsWith({Panel().chestSlot1Reward, Panel().chestSlot2Reward});
        // The gift goes to the guards, so the player's holdings stay as they were.
        if (chosen == give) expected = Holdings();
        Press(chosen);
        // The panel is closed by now, so a repeated reward call must pay nothing.
        Invoke("GameUI.SendChestBothReward");
        EXPECT_EQ(Holdings(), expected) << chosen;
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_GT(guard.bonusPower, 0);
}

TEST_F(ChestChoice, BothComeAfterTheAdvertisementButNotAfterTheLevelsEnd) {
    Enter();
    State().showAds = true;
    // With this stored count the next chest offers both rewards.
    Prefs().SetInt("CHESTS_BOTH_BUTTON", 2);
    OpenChest();
    const auto expected = HoldingsWith({Panel().chestSlot1Reward, Panel().chestSlot2Reward});
    Press("GameUI.GetChestBothReward");
    // The press starts the advertisement and pays nothing yet; payment comes once it has been
    // watched.
    EXPECT_NE(Holdings(), expected);
    WatchAd(*this);
    WaitUntil([] { return !Panel().IsOpen(); });
    EXPECT_EQ(Holdings(), expected);
    EXPECT_EQ(State().totalWatchedAds, 1);

    Prefs().SetInt("CHESTS_BOTH_BUTTON", 2);
    Level().SetGameSpeed(2);
    OpenChest();
    // The level ends with the panel still open. The late reward is dropped, time returns to 1
    // rather than to speed 2, and the music is no longer muffled.
    Level().EndLevel(false, false);
    Invoke("GameUI.SendChestBothReward");
    EXPECT_EQ(Holdings(), expected);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Level().musicSource->lowPass);
}

}  // namespace
