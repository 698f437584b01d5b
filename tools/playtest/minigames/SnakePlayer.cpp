/*
 * Steers the snake by simulating it. Each move takes a fresh look at the field, tries a fixed set
 * of turn sequences on a copy of the column, and commits only the first turn of the cheapest one.
 * Turns already decided but not yet performed are put in front of every candidate, so that the
 * simulation starts from what the finger will really do. The cost weighs danger against how near
 * and how soon a goal is reached.
 */
#include "tools/playtest/minigames/SnakePlayer.h"

#include <algorithm>
#include <limits>
#include <span>

#include "minigames/snake/PlayerController.h"
#include "minigames/snake/SnakeGameEngine.h"

using MiniGames::Snake::PlayerController;
using MiniGames::Snake::SnakeGameEngine;

namespace {

constexpr int kMovesAhead = 12;
constexpr int kLongestTurn = 7;
constexpr int kStepsPerMove = 4;

constexpr float kLinkLength = 2;
constexpr float kFenceLimit = 24.4f;
constexpr float kObstacleRoom = 2.5f;
constexpr float kTailRoom = 1.9f;
constexpr float kWithinReach = 0.8f;
constexpr float kCostOfCrash = 1000;
constexpr float kCostOfMiss = 12;
constexpr float kCostOfStep = 0.15f;

const std::array<Vec3, 4> kRound = {{{14, 0, 13}, {14, 0, -13}, {-14, 0, -13}, {-14, 0, 13}}};
constexpr float kCornerReached = 4;

// Without points the result is the largest float, so an empty list of obstacles or a short tail
// adds no intrusion.
float DistanceToNearest(Vec3 from, std::span<const Vec3> points) {
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3& point : points) nearest = std::min(nearest, glm::distance(from, point));
    return nearest;
}

// Works from front to back, as each link follows the one before it in its new place. Links are
// pulled but not pushed: a gap of 2.5 closes by 0.5, a gap of 1.5 stays.
void DragTail(std::vector<Vec3>& column) {
    for (size_t i = 1; i < column.size(); ++i) {
        const float slack = glm::distance(column[i], column[i - 1]) - kLinkLength;
        if (slack > 0) column[i] = MoveTowards(column[i], column[i - 1], slack);
    }
}

/// How far the hero is inside the room that he should leave to things.
float Intrusion(const std::vector<Vec3>& column, const std::vector<Vec3>& obstacles) {
    const Vec3 hero = column.front();
    // The worst single intrusion counts, not the sum: x at 25 is 0.6 past the fence. The hero and
    // the first link behind him are left out of the tail, since that link follows too closely to
    // be an obstacle.
    return std::max(
        {0.f, std::abs(hero.x) - kFenceLimit, std::abs(hero.z) - kFenceLimit,
         kObstacleRoom - DistanceToNearest(hero, obstacles),
         kTailRoom - DistanceToNearest(hero, std::span(column).subspan(std::min<size_t>(2, column.size())))});
}

}  // namespace

SnakePlayer::SnakePlayer(Playtest& game)
    : ScriptedPlayer(game, Finger::Holds), _left(ControlAt("ButtonLEFT")), _right(ControlAt("ButtonRIGHT")) {}

ScriptedPlayer::Touch SnakePlayer::Decide() {
    const Sight sight = Look();
    std::pair best{std::numeric_limits<float>::max(), 0};
    for (const int first : {0, -1, 1}) {
        for (int length = 1; length <= kLongestTurn; ++length) {
            for (const int second : {0, -1, 1}) {
                Turns turns = _coming;
                turns.insert(turns.end(), length, first);
                turns.insert(turns.end(), kLongestTurn / 2, second);
                // Only pads with straight moves: 2 coming, at most 7 of the first turn and 3 of
                // the second make 12, and the plan has 14.
                turns.resize(kMovesAhead + kMovesOfDelay);
                // Straight on is tried first and only a lower cost replaces it, so he does not
                // turn without a gain.
                if (const float cost = Cost(sight, turns); cost < best.first) best = {cost, first};
            }
        }
    }
    // Keeps the queue at the length of the delay, in step with the one in PlayUntil. Were they to
    // differ, the simulation would start from the wrong turns.
    _coming.pop_front();
    _coming.push_back(best.second);
    if (best.second == 0) return {};
    return best.second < 0 ? _left : _right;
}

SnakePlayer::Sight SnakePlayer::Look() {
    const SnakeGameEngine& engine = *SnakeGameEngine::Instance();
    const Node& hero = *engine.playerController->node;
    Sight sight{{hero.Position()}, hero.Forward(), engine.playerController->speed, {}, {}};
    for (const Node* guard : engine.tailParent->Children()) sight.column.push_back(guard->Position());
    for (const Node* obstacle : engine.obstaclesParent->Children()) {
        if (OnScreen(obstacle->Position())) sight.obstacles.push_back(obstacle->Position());
    }
    for (const Node* item : engine.itemsParent->Children()) {
        const bool isGuard = item->name == SnakeGameEngine::kGuardName;
        if (isGuard && OnScreen(item->Position())) sight.goals.push_back(item->Position());
    }

    // Moves on before the corner is used as a goal, and from the last corner back to the first.
    if (glm::distance(hero.Position(), kRound[_corner]) < kCornerReached) _corner = (_corner + 1) % kRound.size();
    if (sight.goals.empty()) sight.goals = {kRound[_corner]};
    return sight;
}

float SnakePlayer::Cost(const Sight& sight, const Turns& turns) {
    constexpr float kStepSeconds = kMoveSeconds / kStepsPerMove;
    std::vector<Vec3> column = sight.column;
    Vec3 heading = sight.heading;
    float danger = 0;
    float miss = std::numeric_limits<float>::max();
    int step = 0;
    for (const int turn : turns) {
        const Quat bend = FromEuler(kUp * (turn * PlayerController::kTurnSpeed * kStepSeconds));
        for (int i = 0; i < kStepsPerMove; ++i) {
            ++step;
            heading = bend * heading;
            column.front() += heading * sight.speed * kStepSeconds;
            DragTail(column);
            // The same intrusion weighs less the later it comes, as there is still time to turn
            // away: 0.5 costs 500 at step 1 and 10 at step 50.
            danger += Intrusion(column, sight.obstacles) * kCostOfCrash / step;
            const float distance = DistanceToNearest(column.front(), sight.goals);
            // A near miss is worth less than a hit, or he would circle a guard for ever.
            const float penalty = distance < kWithinReach ? distance : distance * 2 + kCostOfMiss;
            // Keeps the best moment of the whole path. At step 10, a distance of 0.5 costs 0.5 +
            // 1.5 = 2, while a distance of 1 costs 2 + 12 + 1.5 = 15.5.
            miss = std::min(miss, penalty + step * kCostOfStep);
        }
    }
    return danger + miss;
}
