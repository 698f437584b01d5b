/*
 * Steers the horse between lanes by tapping the left and right buttons. Each decision looks up the
 * first row of obstacles that the horse will not yet have passed when the tap lands, and heads for
 * the free lane that is nearest. The lane is tracked from the taps decided, not read from the
 * horse, which still lags behind them.
 */
#include "tools/playtest/minigames/RiderPlayer.h"

#include <map>

#include "minigames/rider/PlayerController.h"
#include "minigames/rider/RiderGameEngine.h"

using MiniGames::Rider::PlayerController;
using MiniGames::Rider::RiderGameEngine;

namespace {

/// How far past a row the horse's tail is clear of it.
constexpr float kPassed = 1;

PlayerController& Horse() {
    return *RiderGameEngine::Instance()->playerController;
}

}  // namespace

RiderPlayer::RiderPlayer(Playtest& game)
    : ScriptedPlayer(game, Finger::Taps),
      _left(ControlAt("ButtonLEFT")),
      _right(ControlAt("ButtonRIGHT")),
      _lane(Horse().line) {}

ScriptedPlayer::Touch RiderPlayer::Decide() {
    // A lane change takes two moves.
    if (std::exchange(_justTapped, false)) return {};
    // Looks from where the horse will be once this decision is carried out, less its tail, so a
    // row it is still beside goes on counting.
    const std::set<int> blocked =
        BlockedLanesAfter(Horse().node->Position().z + Horse().speed * kReactionSeconds - kPassed);

    std::optional<int> gap;
    for (int lane = 0; lane < PlayerController::kLanes; ++lane) {
        // The current lane is at distance 0 and wins if it is free; of two equally near, the lower
        // number wins.
        if (!blocked.contains(lane) && (!gap || std::abs(lane - _lane) < std::abs(*gap - _lane))) gap = lane;
    }
    if (!gap || gap == _lane) return {};
    const bool toLeft = gap < _lane;
    _lane += toLeft ? -1 : 1;
    _justTapped = true;
    return toLeft ? _left : _right;
}

std::set<int> RiderPlayer::BlockedLanesAfter(float z) {
    // Keyed by rounded depth, so obstacles of one row fall together and the first entry is the
    // nearest row.
    std::map<long, std::set<int>> rows;
    RiderGameEngine::Instance()->tilesParent->ForEachNode([&](const Node& node) {
        if (node.tag != RiderGameEngine::kObstacleTag) return;
        const Vec3 at = node.Position();
        if (at.z > z && OnScreen(at)) rows[std::lround(at.z)].insert(std::lround(at.x / PlayerController::kLaneWidth));
    });
    return rows.empty() ? std::set<int>{} : rows.begin()->second;
}
