#pragma once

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
    bool IsRed(const std::string& label) { return ColorAt(label) == kRed; }

    void TapSlot(int slot) { Press(fmt::format("EscortPanel.ClickOnEscortSlot({})", slot)); }

    static Guard& HireAtTopLevel(const std::string& name, int slot) {
        Guard& guard = Hire(name, slot);
        while (!guard.IsMaxLevel()) guard.LevelUP();
        return guard;
    }
};
