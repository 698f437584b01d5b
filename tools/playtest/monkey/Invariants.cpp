/*
 * Checks the running game against a table of rules and returns the messages of those that are
 * broken. The rules in the table look only at the present state. The stall check also remembers
 * kills and a time between calls, so it depends on being asked regularly while a level runs.
 */
#include "tools/playtest/monkey/Invariants.h"

#include <algorithm>

#include "level/GameLevel.h"
#include "level/escort/EscortPanel.h"
#include "level/hero/StopZone.h"
#include "level/screen/ChestPanel.h"
#include "level/screen/GamePausePanel.h"
#include "level/screen/GameUI.h"
#include "level/tutorial/Tutorial.h"
#include "state/items/Bag.h"
#include "state/player/Provider.h"
#include "tools/playtest/Playtest.h"

namespace {

/// Far longer than any enemy takes to reach the hero, or he the castle.
constexpr double kLongestLullSeconds = 120;

// The windows listed here are the ones that must stop time; both rules about standing and running
// time rest on this list.
bool IsStoppingWindowOpen() {
    const GameUI& ui = *Provider::Instance()->gameUI;
    const std::array<const Node*, 5> windows = {ui.pausePanel->node, ui.chestPanel->node,
                                                ui.escortPanel->buyReservSlotPanel, ui.tutorial->currencyPanel,
                                                ui.tutorial->leadershipPanel};
    return std::ranges::any_of(windows, &Node::IsActive);
}

bool RidesAfterTheEnd() {
    const Provider& provider = *Provider::Instance();
    // The offer to resurrect counts as an end too, though the level itself is not yet complete.
    const bool isOver = provider.gameLevel->endLevelComplete || provider.gameUI->resurrectPanel->IsActive();
    return isOver && provider.gameLevel->isPlaying;
}

struct Invariant {
    const char* whenBroken;
    bool (*holds)(Playtest& game);
};

// Each text names the fault, while its function returns true when all is well. The two rules on
// windows together ask that the time scale be zero exactly while a stopping window is open. The
// functions capture nothing, which is what lets them be stored as plain pointers.
const Invariant kInvariants[] = {
    {"gold is below zero", [](Playtest&) { return Bag::Instance()->gold >= 0; }},
    {"gems are below zero", [](Playtest&) { return Bag::Instance()->gem >= 0; }},
    {"coins are below zero", [](Playtest&) { return Provider::Instance()->gameLevel->coins >= 0; }},
    {"time stands still with no window open", [](Playtest&) { return Time::Scale() > 0 || IsStoppingWindowOpen(); }},
    {"time runs behind a window that stops it",
     [](Playtest&) { return Time::Scale() == 0 || !IsStoppingWindowOpen(); }},
    {"a level's speed has outlasted it",
     [](Playtest&) { return Time::Scale() == 1 || Provider::Instance()->IsLevelShown(); }},
    {"the hero rides on after his fall or the level's end", [](Playtest&) { return !RidesAfterTheEnd(); }},
    {"the game is held with no advertisement up",
     [](Playtest& game) { return !Time::IsHeld() || game.CanPress("AdStandIn.Close"); }},
    {"the game could not read its own save file",
     [](Playtest& game) { return !game.GetDevice().files.Exists("m.assets.damaged-1"); }},
};

}  // namespace

std::vector<std::string> Invariants::Broken(Playtest& game) {
    std::vector<std::string> broken;
    for (const Invariant& invariant : kInvariants) {
        if (!invariant.holds(game)) broken.emplace_back(invariant.whenBroken);
    }
    // Asked on every call, whatever else is broken, because it also brings its own memory up to
    // date.
    if (HasLevelStalled()) broken.emplace_back("the level runs but gets no further");
    return broken;
}

bool Invariants::HasLevelStalled() {
    const GameLevel& level = *Provider::Instance()->gameLevel;
    // Any change counts, so a total that starts again from zero for a new level is progress as
    // well.
    const bool hasKilled = std::exchange(_kills, level.totalEnemyDied) != level.totalEnemyDied;
    // A level that is not playing, or a hero held at a stop zone, keeps moving the start of the
    // lull. With the last progress at 300 seconds, a stall is reported once the time passes 420.
    if (hasKilled || !level.isPlaying || level.playerStopZone->isStopping) _lastProgress = Time::Elapsed();
    return Time::Elapsed() - _lastProgress > kLongestLullSeconds;
}
