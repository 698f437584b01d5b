/*
 * Checks which bag items may be placed together for a merge and what the merge leaves behind. Taps
 * on cells and merge slots change the selection, and Cells() condenses the resulting state of the
 * whole list into one string to compare. The second test then runs a full merge and looks at the
 * result panel, the bag behind it and the save.
 */
#include "hub/equipment/EquipMergePanel.h"
#include "tests/hub/equipment/GearFixture.h"

namespace {

using namespace ItemIdent;

class EquipMergePanelTest : public GearFixture {
protected:
    void Open() {
        OpenEquipment();
        Press("EquipMergePanel.ShowWindow");
    }
    void TapCell(int position) { Press(fmt::format("MERGER/Window/Bag/List/Content/Cells/Item{}", position)); }

    /// A letter to a cell: ready, locked or free.
    static std::string Cells() {
        // Ready is tested before locked, so a placed cell reads 'R' whatever its lock says.
        std::string states;
        for (const Node* child : EquipMergePanel::Instance()->bagContent->Children()) {
            const auto& cell = child->Require<MergerBagSlotFab>();
            states += cell.isReady ? 'R' : cell.isLocked ? 'L' : '.';
        }
        return states;
    }
};

TEST_F(EquipMergePanelTest, OnlyEqualItemsCanJoinWhatIsPlaced) {
    StartInHub(*this);
    for (int i = 0; i < 4; ++i) GiveItem(kSpyglass, 1);
    for (int i = 0; i < 3; ++i) GiveItem(kSpyglass, 0);
    GiveItem(kWindWand);
    Open();
    // Eight items are in the bag but seven cells are listed: the lone wand has nothing to merge
    // with. The four of grade 1 come first.
    EXPECT_EQ(Cells(), ".......");
    TapCell(1);
    // The first placed item locks the other grade. Once three are placed, the fourth equal item is
    // locked as well.
    EXPECT_EQ(Cells(), ".R..LLL");
    TapCell(2);
    TapCell(3);
    EXPECT_EQ(Cells(), "LRRRLLL");
    EXPECT_TRUE(CanPress("EquipMergePanel.StartMergeProcess"));

    // Slot 0 holds the item tapped first, cell 1; emptying it frees cells 0 and 1 while the other
    // two stay placed.
    Press("EquipMergePanel.ClickOnMergeSlot(0)");
    EXPECT_EQ(Cells(), "..RRLLL");
    EXPECT_FALSE(CanPress("EquipMergePanel.StartMergeProcess"));
    // Tapping a placed cell takes it back, and with the last one gone the lower grade is unlocked
    // too.
    TapCell(3);
    TapCell(2);
    EXPECT_EQ(Cells(), ".......");
    PressKey("Escape");
    EXPECT_TRUE(IsActive("MERGER"));
}

TEST_F(EquipMergePanelTest, ThreeBecomeOneOfTheNextGradeOnce) {
    StartInHub(*this);
    GiveItem(kGoldenBowl, 2);
    // The enchant levels 3, 0 and 5 are lost: the merged armour comes out as grade 3 +0.
    for (const int enchant : {3, 0, 5}) GiveItem(kRuggedArmor, 2, enchant);
    GiveItem(kWindWand);
    const std::string effectBefore = Bag::Instance()->Items()[1]->GetEffectCurrValueInfo();
    Open();
    for (const int position : {1, 2, 3}) TapCell(position);
    Invoke("EquipMergePanel.StartMergeProcess");
    // A second start while the first is under way must not merge again or earn more points.
    Invoke("EquipMergePanel.StartMergeProcess");
    Wait(0.5);
    EXPECT_EQ(TextAt("EFFECT/_prev"), effectBefore);
    Press("EquipMergePanel.HideCompleteMergePanel");
    EXPECT_EQ(Cells(), "");
    Press("EquipMergePanel.HideWindow");
    EXPECT_FALSE(IsActive("ButtonMerge/Indicator"));
    // Five items became three, at positions 0 to 2, so the bag panel must have dropped the cell at
    // 3.
    EXPECT_FALSE(CanPress("PANEL/Bag/List/Content/Cells/Item3"));

    RestartGame(*this);
    EXPECT_EQ(BagItems(), (Names{"goldenBowl 2 +0", "ruggedArmor 3 +0", "windWand 0 +0"}));
    EXPECT_EQ(PassPoints(), 5);
}

}  // namespace
