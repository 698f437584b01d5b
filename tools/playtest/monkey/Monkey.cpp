/*
 * Plays the game at random from a seed and collects the problems that turn up. It picks one
 * weighted habit after another, and the choice of habits depends on where the game is. Habits act
 * through Do, which counts the action, carries it out, gathers errors and then checks the
 * invariants and the coverage. When the limit is reached Do throws, which unwinds whatever habit
 * is under way and ends the play. Coverage feeds back into the choice of controls, so that seldom
 * pressed ones are favoured.
 */
#include "tools/playtest/monkey/Monkey.h"

#include <fmt/format.h>

#include <numeric>

#include "level/GameLevel.h"
#include "level/escort/Formation.h"
#include "state/player/Provider.h"
#include "tools/playtest/Controls.h"
#include "tools/playtest/Lessons.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/minigames/MiniGameSteps.h"
#include "tools/playtest/monkey/Coverage.h"

namespace {

constexpr double kHour = 3600;
constexpr double kAbsences[] = {1, 90, kHour, 5 * kHour, 26 * kHour, 400 * 24 * kHour};
constexpr double kWaits[] = {0.05, 0.1, 0.3, 0.3, 0.6, 1, 2, 6};
// Repeated entries raise the odds: two picks in three wait, one lags. The keys below work the same
// way.
constexpr const char* kPaces[] = {"wait", "wait", "lag"};
constexpr const char* kKeys[] = {"Escape", "Escape", "Escape", "A", "D", "Return", "Backspace"};
constexpr const char* kWritings[] = {"Ada", "<b>&\"'", "Жанна 名前",
                                     "<color=", "a name far too long for any field at all"};

constexpr int kLongestBurst = 8;
constexpr size_t kNeighbours = 3;
/// In turns. The longest sees most levels to their end.
constexpr int kMarches[] = {3, 5, 10, 20, 240};
constexpr int kTurnsToAMuster = 12;
constexpr int kPurse = 2000;
constexpr int kMostTriesToGetHome = 300;

/// Only the hub's main menu has this button.
constexpr const char* kHomeCall = "HubUI.ClickButtonPlay";
constexpr std::array kWayToALevel = {kHomeCall, "PlaySelector.ClickToMainStory", "PreStartScreen.ClickToTrip",
                                     "PreStartScreen.StartTrip"};
/// What would cut most levels and sessions short if it were pressed as often as the rest.
constexpr std::array kRashCalls = {"GamePausePanel.Home", "ConfirmQuitTheGame", "ButtonSellGuard"};
constexpr float kRashWeight = 0.15f;
/// What usually leads outwards.
constexpr std::array kExitCalls = {"Home", "Hide", "Close", "Cancel", "GamePausePanel.ShowPanel"};
constexpr float kExitWeight = 30;

// Searches the text of all the control's calls, so a part matches anywhere in a name: "Hide" fits
// every call that contains it.
bool Calls(const Json& control, std::span<const char* const> parts) {
    const std::string calls = control.at("calls").dump();
    return std::ranges::any_of(parts, [&](const char* part) { return calls.find(part) != calls.npos; });
}

std::string Words(Vec2 point) {
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

std::string CentreOf(const Json& control) {
    const std::vector<float> rect = control.at("rect");
    return Words({rect[0] + rect[2] / 2, rect[1] + rect[3] / 2});
}

bool IsInLevel() {
    // A level that is complete but still on show does not count, so the habits for a level stop
    // with its end.
    return Provider::Instance()->IsLevelShown() && !GameLevel::Instance()->endLevelComplete;
}

std::optional<int> RunningMiniGame() {
    for (int index = 0; index < MiniGameIndex::Count; ++index) {
        if (MiniGameEngine(index).isPlayed) return index;
    }
    return std::nullopt;
}

}  // namespace

struct Monkey::Habit {
    float weight;
    void (Monkey::*follow)();
};

Monkey::Monkey(Playtest& game, Coverage& coverage) : _game(game), _coverage(coverage), _random(game.options.seed) {}

// Survey comes first, so that controls never reached are reported as unpressed. The loop has no
// end of its own; only the Tired thrown by Do leaves it.
std::vector<std::string> Monkey::Play(int actions) {
    _limit = actions;
    _coverage.Survey(_game.GetScene());
    try {
        while (true) FollowAHabit();
    } catch (const Tired&) {
        return _problems;
    }
}

void Monkey::FollowAHabit() {
    // Weights are relative to their sum. The twelve here add up to 1022, so for a single scene a
    // plain tap is chosen about 54 times in 100. They are odds per habit, not per action, since
    // one habit may take many actions.
    std::vector<Habit> habits = {
        {550, &Monkey::TapAControl}, {30, &Monkey::HammerAControl}, {30, &Monkey::DragAControl},
        {60, &Monkey::TapAnywhere},  {40, &Monkey::DragAnywhere},   {10, &Monkey::TurnTheWheel},
        {40, &Monkey::PressAKey},    {10, &Monkey::Write},          {200, &Monkey::Linger},
        {10, &Monkey::Sleep},        {40, &Monkey::TapNeighbours},  {2, &Monkey::Restart}};
    // The habits below need the hub, the level and the mini-games, which a single scene need not
    // have.
    if (IsWholeGame()) {
        habits.push_back({1.5f, &Monkey::FindTheWayHome});
        if (IsInLevel()) {
            habits.insert(habits.end(),
                          {{15, &Monkey::March}, {20, &Monkey::TrainTwoGuards}, {80, &Monkey::MergeGuards}});
        } else {
            habits.push_back(RunningMiniGame() ? Habit{30, &Monkey::PlayWell} : Habit{4, &Monkey::SetOut});
        }
    }
    std::vector<float> weights;
    for (const Habit& habit : habits) weights.push_back(habit.weight);
    (this->*habits[Weighted(weights)].follow)();
}

// Habits for anywhere.

void Monkey::TapAControl() {
    const Json controls = Controls();
    if (!controls.empty()) Press(controls, ChooseControl(controls));
}

void Monkey::HammerAControl() {
    const Json controls = Controls();
    if (controls.empty()) return;
    // The place is fixed before the first tap, so the later ones strike the same spot even if the
    // control has gone and another has taken its place.
    const std::string place = CentreOf(controls[ChooseControl(controls)]);
    for (size_t taps = 2 + Below(kLongestBurst); taps > 0; --taps) Do("tap " + place);
}

/// Which is how three like items come to be merged.
void Monkey::TapNeighbours() {
    Json controls = Controls();
    const size_t first = Below(controls.size());
    for (size_t index = first; index < std::min(first + kNeighbours, controls.size()); ++index) {
        Press(controls, index);
        // Listed anew, because a press may change the screen, and an index is good only for the
        // list it came from.
        controls = ListControls();
    }
}

void Monkey::DragAControl() {
    const Json controls = Controls();
    if (controls.empty()) return;
    if (Below(2) == 0) return DragBetween(controls);

    // The game goes on, and may change its screen, under a finger that stays down.
    Do("down " + CentreOf(Pick(controls)));
    // Chosen from the list made before the finger went down, so it may no longer be a control by
    // the time the finger is lifted.
    const std::string to = CentreOf(Pick(controls));
    if (Below(2) == 0) Do("move " + to);
    Below(2) == 0 ? Linger() : PressAKey();
    Do("up " + to);
}

void Monkey::TapAnywhere() {
    Do("tap " + Anywhere());
}

void Monkey::DragAnywhere() {
    // Drawn in a statement of its own: C++ leaves the order in which arguments are evaluated open,
    // and the same seed could otherwise give another drag.
    const std::string from = Anywhere();
    Do(fmt::format("drag {} {}", from, Anywhere()));
}

void Monkey::TurnTheWheel() {
    Do(fmt::format("wheel {} -3", Anywhere()));
}

void Monkey::PressAKey() {
    Do(fmt::format("key {}", Pick(kKeys)));
}

void Monkey::Write() {
    Do(fmt::format("type {}", Pick(kWritings)));
}

void Monkey::Linger() {
    const char* pace = Pick(kPaces);
    Do(fmt::format("{} {}", pace, Pick(kWaits)));
}

void Monkey::Sleep() {
    Do(fmt::format("suspend {}", Pick(kAbsences)));
}

void Monkey::Restart() {
    Do(fmt::format("restart {}", Pick(kAbsences)));
}

/// Tries every control, the likely ones first and each less readily the next time, until the main menu shows.
void Monkey::FindTheWayHome() {
    std::map<std::string, float> tries;
    for (int turn = 0; turn < kMostTriesToGetHome; ++turn) {
        const Json controls = Controls();
        if (controls.empty() || _game.CanPress(kHomeCall)) return;
        std::vector<float> weights;
        for (const Json& control : controls) {
            const float tried = 1 + tries[control.at("path")];
            // An exit starts at 30 and falls to 7.5 after one try and to 1.2 after four, when an
            // untried ordinary control at 1 is nearly as likely.
            weights.push_back((Calls(control, kExitCalls) ? kExitWeight : 1) / (tried * tried));
        }
        const size_t index = Weighted(weights);
        // True from the third try of a control on. Then half the turns drag instead of pressing,
        // which can bring other controls into view, and the wait is longer.
        const bool isGoingRound = ++tries[controls[index].at("path")] > 2;
        isGoingRound&& Below(2) == 0 ? DragBetween(controls) : Press(controls, index);
        Do(isGoingRound ? "wait 1" : "wait 0.3");
    }
    // Reported before the restart, so that the list shows the screen that held the monkey fast.
    Report("no way leads back to the hub from " + ListControls().dump());
    Restart();
}

// Habits for some places.

void Monkey::SetOut() {
    FindTheWayHome();
    // In the order of the screens. A step whose button does not show is skipped, so setting out
    // also works from part of the way along.
    for (const char* call : kWayToALevel) {
        if (TryPress(call)) Do("wait 1");
        if (Below(2) == 0 && TryPress("PreStartScreen.ButtonSelectLevel(0)")) Do("wait 1");
    }
}

void Monkey::March() {
    const char* pace = Pick(kPaces);
    for (int turns = Pick(kMarches); turns > 0 && IsInLevel(); --turns) {
        // Counts down, so 240 turns muster 20 times, 20 turns once, at 12, and the shorter marches
        // not at all.
        if (turns % kTurnsToAMuster == 0) {
            TrainTwoGuards();
            MergeGuards();
        }
        if (!GameLevel::Instance()->isPlaying) TryPress("GameLevel.SwitchPlayable");
        // Waiting gets nowhere while the level is paused or time stands still, so a control is
        // tapped instead, which may close the window in the way.
        GameLevel::Instance()->isPlaying&& Time::Scale() > 0 ? Do(fmt::format("{} 4", pace)) : TapAControl();
    }
}

/// Fills a row of the formation and raises it to its top level, with coins that fall from the sky.
void Monkey::TrainTwoGuards() {
    if (!_game.CanPress("EscortPanel.SwitchCategory")) TryPress("GameUI.SwitchCategory(\"ESCORT\")");
    TryPress("EscortPanel.SwitchCategory(0)");
    // An even slot and the one after it: a draw of 3 gives slots 6 and 7.
    const size_t first = 2 * Below(Player::kFirstReserveSlot / 2);
    for (const size_t slot : {first, first + 1}) {
        const std::string open = fmt::format("EscortPanel.ClickOnEscortSlot({})", slot);
        if (!TryPress(open)) return;
        Do(fmt::format("call GameLevel.AddCoins({})", kPurse));
        // After a purchase the slot is opened again for the upgrades. If no purchase is offered,
        // it goes straight on to them.
        if (TryPress("EscortPanel.BuyGuard")) TryPress(open);
        // Ends at the first upgrade that cannot be pressed, or after eight.
        for (int step = 0; step < kLongestBurst && TryPress("EscortPanel.ButtonUpgradeGuard");) ++step;
        Do("key Escape");
    }
}

void Monkey::MergeGuards() {
    if (!_game.CanPress("EscortPanel.BeginFormationSlotDrag")) return;
    const Formation::Guards& guards = Player::Instance()->guards;
    for (int from = 0; from < Player::kSlotCount; ++from) {
        for (int to = 0; guards[from] && to < Player::kSlotCount; ++to) {
            if (Formation::DropResult(guards, from, to) != Formation::Drop::Merge) continue;
            Do(fmt::format("drag {} {}", Words(CentreOfSlot(_game, from)), Words(CentreOfSlot(_game, to))));
            // The reference shows the formation after the drag. Only a source slot that is now
            // empty proves the merge, as the drag itself may have failed.
            if (!guards[from]) _coverage.CountEvent("guard merges");
            // One merge per call, since the drag has changed the formation that the loops were
            // going through.
            return;
        }
    }
}

void Monkey::PlayWell() {
    // The whole run counts as one action, and the invariants are checked only after it.
    Do("play the mini-game well", [&] { PlayMiniGame(_game, *RunningMiniGame()); });
}

// The fingers.

Json Monkey::Controls() {
    Json controls = ListControls();
    if (!controls.empty()) return controls;
    Do("wait for a control", [&] {
        // A game that has quit will show no controls, so that ends the wait too, and Do then
        // restarts it. The list returned may therefore still be empty, and callers have to check.
        const auto hasControls = [&] { return _game.HasQuit() || !ListControls().empty(); };
        _game.WaitUntil(hasControls, Playtest::kPatienceSeconds, "anything to press");
    });
    return ListControls();
}

void Monkey::Press(const Json& controls, size_t index) {
    // The index must come from a list that still matches the screen; the path goes along with it.
    Do(fmt::format("pick {} {}", index, controls[index].at("path").get<std::string>()));
    // Counted even if the pick failed, because Do reports such errors and returns. Only reaching
    // the limit skips it.
    _coverage.CountPress(controls[index]);
}

bool Monkey::TryPress(const std::string& call) {
    const Json controls = ListControls();
    // A prefix is enough, so a call given without arguments matches the method with any of them.
    const auto isWanted = [&](const Json& bound) { return bound.get<std::string>().starts_with(call); };
    for (size_t index = 0; index < controls.size(); ++index) {
        if (std::ranges::none_of(controls[index].at("calls"), isWanted)) continue;
        Press(controls, index);
        return true;
    }
    return false;
}

void Monkey::DragBetween(const Json& controls) {
    const std::string from = CentreOf(Pick(controls));
    Do(fmt::format("drag {} {}", from, CentreOf(Pick(controls))));
}

/// A list of like buttons counts as little more than one, and what has seldom been pressed comes first.
size_t Monkey::ChooseControl(const Json& controls) {
    std::vector<float> weights;
    for (const Json& control : controls) {
        const float presses = static_cast<float>(_coverage.PressesOfKind(control));
        // A control never pressed weighs 1, one pressed nine times 0.1, and a rash one starts at
        // 0.15.
        weights.push_back((Calls(control, kRashCalls) ? kRashWeight : 1) / (1 + presses));
    }
    return Weighted(weights);
}

std::string Monkey::Anywhere() {
    const size_t x = Below(_game.options.size.x);
    return fmt::format("{} {}", x, Below(_game.options.size.y));
}

size_t Monkey::Weighted(const std::vector<float>& weights) {
    // Walks along the weights until the draw is used up. With weights 1 and 3, a draw of 0.5 gives
    // index 0 and a draw of 2.5 gives index 1. The last weight is never subtracted, so rounding
    // cannot carry the index past the end.
    float left = _random.Float(0, std::accumulate(weights.begin(), weights.end(), 0.f));
    size_t index = 0;
    while (index + 1 < weights.size() && (left -= weights[index]) > 0) ++index;
    return index;
}

// One action.

void Monkey::Do(const std::string& command) {
    Do(command, [&] { _game.Execute(command); });
}

void Monkey::Do(const std::string& action, const std::function<void()>& take) {
    // Checked before anything is done, so exactly the permitted number of actions is taken,
    // however deeply habits call one another.
    if (_done == _limit) throw Tired();
    ++_done;
    _lastAction = action;
    // Told before the action is taken, so the listener knows of it even if it never returns.
    if (beforeAction) beforeAction(action);
    try {
        take();
    } catch (const PlaytestError& error) {
        Report(error.what());
    }
    // Has to come before the checks below, which read the state of a running game.
    if (_game.HasQuit()) _game.Restart();
    for (const std::string& error : _game.TakeErrors()) Report(error);
    _game.TakeLog();
    if (!IsWholeGame()) return;
    for (const std::string& broken : _invariants.Broken(_game)) Report(broken);
    _coverage.LookForEvents();
}

void Monkey::Report(const std::string& problem) {
    // Compared without the action's number, so a fault that persists is listed once, with the
    // action after which it first showed.
    if (_seen.insert(problem).second)
        _problems.push_back(fmt::format("action {} ({}): {}", _done, _lastAction, problem));
}

bool Monkey::IsWholeGame() const {
    return _game.options.scene.empty();
}
