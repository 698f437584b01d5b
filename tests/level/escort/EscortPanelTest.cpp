/*
 * Exercises the escort window through taps, drags and buttons: hiring, levelling, selling, moving,
 * merging, the reserve slots and the merge lesson. Arrange sets up a formation from a string of
 * letters and Letters reads it back in the same notation, so most checks compare two short
 * strings. Several tests also end the level or fell the hero midway, to see that the window, a
 * drag or the lesson lets go properly.
 */
#include "level/escort/EscortPanel.h"
#include "level/escort/Formation.h"
#include "level/screen/GameUI.h"
#include "platform/device/Device.h"
#include "state/items/Equipment.h"
#include "state/player/GameStatistics.h"
#include "tests/level/screen/ScreenFixture.h"
#include "tools/playtest/Lessons.h"

namespace {

class Escort : public ScreenFixture {
protected:
    /// A letter to a slot: s and a are a swordsman and an archer, S a swordsman at his top level, T one of the next
    /// variation at his top level, t the same at level 1.
    static void Arrange(std::string_view letters) {
        // Clears the slots first, so the string describes the whole formation. It needs a letter
        // for each of the slots, since the loop reads them all.
        Hero().ForEachGuard([](Guard& guard) { guard.RemoveFromEscort(); });
        for (int slot = 0; slot < Player::kSlotCount; ++slot) {
            if (letters[slot] == 's') Hire("swordsman1", slot);
            if (letters[slot] == 'a') Hire("archer1", slot);
            if (letters[slot] == 'S') HireAtTopLevel("swordsman1", slot);
            if (letters[slot] == 'T') HireAtTopLevel("swordsman2", slot);
        }
    }

    static std::string Letters() {
        std::string letters;
        for (const Guard* guard : Hero().guards) {
            if (guard) {
                // The string's length so far is the index of the slot being read, so this also
                // checks that the guard knows its own place.
                EXPECT_EQ(guard->formationPosition, std::ssize(letters));
                // Other variations show the first letter of their ident; upper case marks the top
                // level.
                const char letter = guard->currVariationIndex == 2 ? 't' : guard->ident.front();
                letters += guard->IsMaxLevel() ? static_cast<char>(std::toupper(letter)) : letter;
            } else {
                letters += '-';
            }
        }
        return letters;
    }
};

TEST_F(Escort, AGuardIsHiredLevelledAndSold) {
    Enter();
    Open("ESCORT");
    TapSlot(0);
    // The offer's first upgrade cost is the price of hiring, the second that of going from level 1
    // to 2.
    const Guard& offer = *GameUI::Instance()->escortPanel->guardsForBuy[GuardIndex::Swordsman];
    const int price = offer.upgrades[0].cost;
    const int levelPrice = offer.upgrades[1].cost;

    // One coin short, the price is red and the press must change nothing.
    SetCoins(price - 1);
    EXPECT_TRUE(IsRed("Knight/ButtonBuy/_price"));
    Press("EscortPanel.BuyGuard(0)");
    EXPECT_EQ(Letters(), "--------");
    SetCoins(price);
    EXPECT_FALSE(IsRed("Knight/ButtonBuy/_price"));
    Press("EscortPanel.BuyGuard(0)");
    EXPECT_EQ(Letters(), "s-------");
    EXPECT_EQ(Level().coins, 0);
    EXPECT_EQ(TextAt("EscortFormation/Hero/_value"), "1 / 3");
    EXPECT_EQ(Counted("Swordsman"), 1);

    TapSlot(0);
    EXPECT_FALSE(IsActive("GameUI/Menu"));
    EXPECT_FALSE(CanPress("EscortPanel.ButtonNextGuard"));
    Press("EscortPanel.ButtonUpgradeGuard");
    EXPECT_EQ(Hero().guards[0]->currLevel, 0);
    SetCoins(levelPrice);
    EXPECT_FALSE(IsRed("GuardInfo/ButtonUpgrade/_price"));
    Press("EscortPanel.ButtonUpgradeGuard");
    // currLevel counts from 0 and the panel from 1, so one upgrade shows as level 2.
    EXPECT_EQ(TextAt("LEVEL/_value"), "Level: 2 / 5");

    Press("EscortPanel.ButtonSellGuard");
    EXPECT_EQ(Letters(), "--------");
    // Selling gives back half of all that was spent, the level included, in whole coins.
    EXPECT_EQ(Level().coins, (price + levelPrice) / 2);
    EXPECT_TRUE(IsActive("GameUI/Menu"));
}

TEST_F(Escort, TheBuyPanelSaysWhyAGuardCannotBeHired) {
    Enter();
    Open("ESCORT");
    TapSlot(4);
    EXPECT_TRUE(IsActive("Knight/Error/Slot"));
    EXPECT_TRUE(CanPress("EscortPanel.BuyGuard(1)"));
    EXPECT_TRUE(IsActive("Wizard/Error/Locked"));
    PressKey("Escape");

    // Three guards use up the leadership of 3. That reason now replaces the one about the slot,
    // while the locked wizard keeps its own.
    Arrange("sss-----");
    TapSlot(4);
    EXPECT_TRUE(IsActive("Knight/Error/Leadership"));
    EXPECT_FALSE(IsActive("Knight/Error/Slot"));
    EXPECT_FALSE(CanPress("EscortPanel.BuyGuard"));
    EXPECT_TRUE(IsActive("Wizard/Error/Locked"));
}

TEST_F(Escort, TheRingAndThePerkLowerTheHirePriceInWholeNumbers) {
    Enter();
    WearEffect(ItemIdent::kWarlordsRing, 15.9f);
    Db().perks[PerkIndex::Recruiter].isCompleted = true;
    Guard& guard = Hire("swordsman1", 0);
    // With a cost of 100 the price reads as the percentage left: ring and perk together take off
    // 19.
    guard.upgrades[0].cost = 100;
    EXPECT_EQ(Formation::HirePrice(guard), 81);
}

// Two guards at top level merge if they are of the same variation, leaving one of the next
// variation at level 1 in the slot dropped on. Otherwise they swap, as sS and ST do.
TEST_F(Escort, DraggingMovesSwapsAndMergesByTheSlotsRules) {
    struct Case {
        const char* before;
        int from, to;
        const char* after;
    };
    // The cases show that an archer cannot stand in slots 0 and 1 nor a swordsman in slot 4, while
    // 2 and 3 take both. A swap needs each guard to fit the other's place: s--a---- stays as it
    // is, because the archer would land in slot 0. The empty reserve slot 6 refuses a guard before
    // it is bought, yet a swap with one standing there works.
    constexpr Case kCases[] = {
        {"s-------", 0, 3, "---s----"}, {"s-------", 0, 4, "s-------"}, {"----a---", 4, 1, "----a---"},
        {"s-------", 0, 6, "s-------"}, {"s-------", 1, 2, "s-------"}, {"s---a---", 0, 4, "s---a---"},
        {"s--a----", 3, 0, "s--a----"}, {"s--a----", 0, 3, "s--a----"}, {"--sa----", 2, 3, "--as----"},
        {"--a---s-", 2, 6, "--s---a-"}, {"sS------", 0, 1, "Ss------"}, {"sS------", 1, 0, "Ss------"},
        {"ST------", 0, 1, "TS------"}, {"S--S----", 0, 3, "---t----"}, {"S-----S-", 6, 0, "t-------"},
        {"S-----S-", 0, 6, "------t-"},
    };
    Enter();
    Open("ESCORT");
    for (const Case& test : kCases) {
        Arrange(test.before);
        DragGuard(*this, test.from, test.to);
        EXPECT_EQ(Letters(), test.after) << test.before << " from " << test.from << " to " << test.to;
        EXPECT_FALSE(IsActive("DragGhost"));
    }

    // Over another slot and then off the formation.
    Arrange("s-------");
    Down(CentreOfSlot(*this, 0));
    Move(CentreOfSlot(*this, 1));
    EXPECT_TRUE(IsActive("DragGhost"));
    // Leaving the formation gives up the slot crossed before, so the release must not move the
    // guard there.
    Move({360, 300});
    Up({360, 300});
    EXPECT_EQ(Letters(), "s-------");
    EXPECT_TRUE(Logged("[ESCORT] Перемещение в свой же слот невозможно"));
    EXPECT_TRUE(Logged("[ESCORT] Перемещение в слот: 4"));
}

TEST_F(Escort, TheArrowsWalkRoundTheOccupiedSlots) {
    Enter();
    Arrange("-s-sa---");
    Open("ESCORT");
    TapSlot(3);
    // The walk follows the ring and not the slot numbers: Previous leads from 3 to 4 to 1, and
    // Next leads back from 1 to 4 to 3.
    for (const auto& [button, slot] : {std::pair{"Previous", 4}, {"Previous", 1}, {"Next", 4}, {"Next", 3}}) {
        Press(fmt::format("EscortPanel.Button{}Guard", button));
        EXPECT_EQ(Get("EscortPanel._formationSlot"), slot);
    }
}

TEST_F(Escort, TheReserveIsBoughtOnceAndForGood) {
    Enter();
    Level().SetGameSpeed(2);
    // One gold short of the price of 5000, so the first press must buy nothing.
    Wallet().AddGold(4999);
    Open("ESCORT");
    TapSlot(7);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(IsRed("BuyBack/BuyPanel/Param/ButtonUpgrade/_price"));
    Press("EscortPanel.ButtonBuyReservSlot");
    EXPECT_FALSE(State().reservSlotsAvailable);

    Wallet().AddGold(1);
    Press("EscortPanel.ButtonBuyReservSlot");
    EXPECT_EQ(Wallet().gold, 0);
    // The offer had stopped time. Buying resumes it at the chosen speed, and x2 runs at 1.6.
    EXPECT_FLOAT_EQ(Time::Scale(), 1.6f);
    Press("EscortPanel.BuyGuard(0)");
    EXPECT_EQ(Letters(), "-------s");
    DragGuard(*this, 7, 6);
    EXPECT_EQ(Letters(), "------s-");

    RestartGame(*this);
    EXPECT_TRUE(State().reservSlotsAvailable);
}

TEST_F(Escort, TheMergeLessonAllowsOnlyTheMergeAndIsGivenOnce) {
    Enter();
    // Marks the lesson as not yet given, so that it can start here.
    Prefs().SetInt("MERGE_TUTORIAL", 0);
    Press("GameLevel.SwitchPlayable");
    Open("ESCORT");
    // The lesson is looked for when a guard's info panel closes, so the helper opens and closes
    // one for each formation.
    const auto closeInfoOf = [this](const char* letters) {
        Arrange(letters);
        TapSlot(0);
        Press("EscortPanel.HideGuardInfoPanel");
    };
    closeInfoOf("ST------");
    EXPECT_FALSE(IsActive("[TUTORIAL]/Merge")) << "two variations cannot merge";

    // Slots 0 and 3 now hold a matching pair, and the lesson pauses the ride. Slot 1 is not part
    // of the pair, so it is hidden, and a plain tap on slot 0 is ignored.
    closeInfoOf("ST-S----");
    EXPECT_FALSE(Level().isPlaying);
    Press("Tutorial.StartMergeFingerAnimation");
    Wait(0.3);
    EXPECT_FALSE(IsActive("Slots/Slot1"));
    EXPECT_FALSE(CanPress("GameUI.SwitchCategory"));
    TapSlot(0);
    EXPECT_FALSE(IsActive("ESCORT/GuardInfo"));

    // The merged guard stands in slot 0 and the T in slot 1 is untouched. Completing the merge
    // ends the lesson and lets the ride go on.
    DragGuard(*this, 3, 0);
    EXPECT_EQ(Letters(), "tT------");
    EXPECT_TRUE(Level().isPlaying);
    EXPECT_TRUE(IsActive("Slots/Slot1"));
    closeInfoOf("SS------");
    EXPECT_FALSE(IsActive("[TUTORIAL]/Merge"));
}

TEST_F(Escort, AMergeThatEndsItsLessonDoesNotSetAFallenHeroRiding) {
    Enter();
    // Makes sure of the offer to resurrect, which Enter rules out.
    TheWorld().chanceResurrectForAd = 100;
    Prefs().SetInt("MERGE_TUTORIAL", 0);
    Arrange("SS------");
    Open("ESCORT");
    TapSlot(0);
    Press("EscortPanel.HideGuardInfoPanel");
    WaitAndPress("Tutorial.StartMergeFingerAnimation");
    Invoke("EscortPanel.BeginFormationSlotDrag(1)");
    Invoke("EscortPanel.DragSlotEnter(0)");
    // The hero falls between hovering and release. The merge still ends the lesson, which would
    // normally resume the ride, but that has to wait until he is resurrected and Play is pressed.
    Hero().Hit(1000);
    Invoke("EscortPanel.EndFormationSlotDrag");
    EXPECT_FALSE(Level().isPlaying);
    WaitAndPress("GameUI.ResurrectPanelClickResurrect");
    WaitAndPress("GameLevel.SwitchPlayable");
    EXPECT_TRUE(Level().isPlaying);
}

TEST_F(Escort, TheLevelsEndCancelsADragAndClosesALessonAndTheWindows) {
    Enter();
    Prefs().SetInt("MERGE_TUTORIAL", 0);
    Arrange("SS------");
    Open("ESCORT");
    TapSlot(0);
    PressKey("Escape");
    Press("Tutorial.StartMergeFingerAnimation");
    // The drag is left open on purpose, so the end of the level has to cancel it and close the
    // lesson without a merge.
    Invoke("EscortPanel.BeginFormationSlotDrag(0)");
    EnterAgain();
    EXPECT_FALSE(IsActive("DragGhost"));
    EXPECT_EQ(Get("Tutorial.tutorialIsEnd"), true);

    Open("ESCORT");
    // The offer for the reserve stops time, which must run at 1 again in the new level.
    TapSlot(6);
    EnterAgain();
    EXPECT_EQ(Time::Scale(), 1);

    Arrange("s-------");
    Open("ESCORT");
    TapSlot(0);
    EnterAgain();
    Open("ESCORT");
    // The info window was open for a guard who is gone. The same slot is empty now, so the tap has
    // to bring up the offers.
    TapSlot(0);
    EXPECT_TRUE(CanPress("EscortPanel.BuyGuard(0)"));
}

}  // namespace
