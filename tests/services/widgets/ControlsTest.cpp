/*
 * Checks ready-made controls inside a running game: the switch, the toast message and the
 * translated dropdown. StartWith wraps one child in a screen, defines that as the asset "test" and
 * starts the game with it as its scene.
 */
#include "platform/data/Assets.h"
#include "platform/ui/widgets/Dropdown.h"
#include "services/widgets/Switcher.h"
#include "services/widgets/SystemNotifications.h"
#include "tests/support/GameFixture.h"

namespace {

class ControlsTest : public GameFixture {
protected:
    ~ControlsTest() override {
        // The game is closed before the asset it was started from is forgotten.
        Close();
        Assets::Forget();
    }

    void StartWith(const std::string& child) {
        Assets::Define("test", "{use: ui/screen, children: [" + child + "]}");
        options.scene = "test";
        Start();
        Step(2);
    }
};

TEST_F(ControlsTest, OnlyATapMakesASwitchTellItsListeners) {
    StartWith("{use: ui/switch}");
    auto& switcher = NodeAt("Switch").Require<VORN::Switcher>();
    std::vector<bool> told;
    switcher.OnSwitch.Listen(switcher, [&](const Data&) { told.push_back(switcher.isOn); });

    Press("VORN::Switcher.OnPointerClick");
    EXPECT_TRUE(IsActive("Switch/Off"));
    EXPECT_FALSE(IsActive("Switch/On"));
    // The argument is not the new state: this call turns the switch on, and the listener hears
    // nothing of it.
    switcher.SetOn(false);
    EXPECT_TRUE(IsActive("Switch/On"));
    EXPECT_THAT(told, testing::ElementsAre(false));
}

TEST_F(ControlsTest, AToastReplacesTheLastAndLeavesOnRealTime) {
    using Toast = VORN::SystemNotifications;
    StartWith("{use: scenes/services/toast}");
    Time::SetScale(0);
    Toast::Instance()->ShowNotification("first");
    Wait(2);
    EXPECT_TRUE(Shows("first"));
    EXPECT_LT(NodeAt("Toast").Position().y, 0);

    Toast::Instance()->ShowNotification("second", Toast::ShowPosition::Top);
    // The first toast would have run out by now, so the second must have started its own time. It
    // goes between 2.4 and 2.6 seconds, although the time scale is 0.
    Wait(2.4);
    EXPECT_THAT(Texts(), testing::ElementsAre("second"));
    EXPECT_GT(NodeAt("Toast").Position().y, 0);
    Wait(0.2);
    EXPECT_THAT(Texts(), testing::IsEmpty());
}

TEST_F(ControlsTest, ADropdownTranslatesTheOptionsThatHaveAnId) {
    StartWith("{use: ui/dropdown, with: {options: [a, b, c]}, VORNLocalizatorDropdown: {bdIDs: [57, 58]}}");
    // There are two ids for three options, so the third keeps its own text.
    EXPECT_THAT(NodeAt("Dropdown").Require<Dropdown>().options, testing::ElementsAre("Gold", "Gems", "c"));
    EXPECT_TRUE(Shows("Gold"));
}

}  // namespace
