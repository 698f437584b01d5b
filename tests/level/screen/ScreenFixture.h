#pragma once

#include "platform/ui/Label.h"
#include "tests/level/FieldFixture.h"

/// A test of the level screen, by taps.
class ScreenFixture : public FieldFixture {
protected:
    /// Taps a button of the menu and lets its panel settle.
    void Open(const std::string& category) {
        Press("GameUI.SwitchCategory(" + category + ")");
        Wait(0.2);
    }

    static void SetCoins(int coins) { Level().AddCoins(coins - Level().coins); }
    bool IsRed(const std::string& label) { return NodeAt(label).Require<Label>().color == kRed; }

    void WatchAd() {
        WaitUntil([this] { return CanPress("AdStandIn.Close"); });
        Wait(Get("AdStandIn.rewardTime").get<double>() + 0.1);
        Press("AdStandIn.Close");
    }

    void TapSlot(int slot) { Press(fmt::format("EscortPanel.ClickOnEscortSlot({})", slot)); }

    static Guard& HireAtTopLevel(const std::string& name, int slot) {
        Guard& guard = Hire(name, slot);
        while (!guard.IsMaxLevel()) guard.LevelUP();
        return guard;
    }
};
