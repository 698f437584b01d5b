/*
 * Checks two helpers on small scenes: choosing a dropdown's option by its text, and clearing a
 * node's children from a given index on.
 */
#include "platform/ui/widgets/Dropdown.h"
#include "services/widgets/VORNCommon.h"
#include "tests/support/SceneFixture.h"

namespace {

using VORNCommonTest = SceneFixture;

TEST_F(VORNCommonTest, ChoosesADropdownsOptionByItsTextOrElseTheFirst) {
    Load("Dropdown: {options: [a, b, c]}");
    Dropdown& dropdown = At<Dropdown>(".");
    std::vector<int> told;
    dropdown.onChange.Listen(dropdown, [&](const Data& index) { told.push_back(index.Int()); });

    EXPECT_TRUE(VORNCommon::SetUiDropdownValue(dropdown, "c", true));
    EXPECT_EQ(dropdown.value, 2);
    EXPECT_FALSE(VORNCommon::SetUiDropdownValue(dropdown, "z", true));
    // Only the failed search reaches the listener, with the fallback index 0; the match at index 2
    // was set silently.
    EXPECT_THAT(told, testing::ElementsAre(0));
}

TEST_F(VORNCommonTest, RemovesChildrenFromAnIndexOn) {
    Load("children: [{name: P, children: [{name: A, children: [{name: B}]}, {name: C}, {name: D}]}]");
    // Index 9 lies past the three children and removes nothing. Index 2 then removes D alone.
    VORNCommon::DestroyChildsInParent(At("P"), 9, false);
    VORNCommon::DestroyChildsInParent(At("P"), 2, false);
    // The list goes depth first, each child before its own children, and leaves out P itself.
    EXPECT_THAT(VORNCommon::GetAllObjectsListOnTargetObject(At("P")),
                testing::ElementsAre(&At("P/A"), &At("P/A/B"), &At("P/C")));
}

}  // namespace
