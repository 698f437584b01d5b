#pragma once

#include "platform/ui/Label.h"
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

    Color ColorAt(const std::string& label) { return NodeAt(label).Require<Label>().color; }
    static float Counted(const char* statistic) { return GameStatistics::Instance()->GetStatisticData(statistic); }
    /// Whether the analytics had been told this by the time the game was last closed.
    bool Reported(const std::string& part) { return ReadFile("analytics.jsonl").find(part) != std::string::npos; }

private:
    std::string _panel;
};
