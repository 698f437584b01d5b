#pragma once

#include "tests/state/StateFixture.h"

/// A test of one panel of the hub's economy, for a player who has unlocked them all.
class EconomyFixture : public StateFixture {
protected:
    explicit EconomyFixture(std::string panel) : _panel(std::move(panel)) {}

    /// Starts the game and opens the panel.
    void Enter(PreparedProfile profile) {
        profile.lastCompletedWorld = WorldIndex::SecondCampaign;
        profile.prepare = [prepare = profile.prepare] {
            for (Achievement& achievement : Db().achievements) achievement.currStep = 1;
            if (prepare) prepare();
        };
        StartInHub(*this, profile);
        Open();
    }
    void Open() { WaitAndPress(fmt::format("HubUI.ShowPanel(\"{}\")", _panel)); }
    /// Closes the game for so long, and opens the panel again.
    void ComeBack(double seconds = 0) {
        RestartGame(*this, seconds);
        Wait(1.1);
        Open();
    }
    bool IsOpen() { return IsActive("[WINDOWS]/" + _panel); }

private:
    std::string _panel;
};
