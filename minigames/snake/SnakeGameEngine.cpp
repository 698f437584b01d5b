/*
 * Runs a snake round. Prepare resets the count, the time and the hero, empties the field and
 * starts scattering new objects; BeginRun sets the hero moving. During play OnFrame counts the
 * time down, and PickUp takes what he ran into: a guard lengthens the tail, speeds him up and
 * brings one more obstacle and another guard. All placing goes through Scatter, which tries random
 * places until enough were free.
 */
#include "minigames/snake/SnakeGameEngine.h"

#include "minigames/snake/PlayerController.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "state/shared/Common.h"

namespace MiniGames::Snake {

REGISTER(SnakeGameEngine)

namespace {

constexpr float kStartSpeed = 6;
constexpr float kSpeedPerGuard = 0.25f;

// Indexed by difficulty: 8 obstacles at 0, 14 at 1.
constexpr std::array kObstaclesByDifficulty = {8, 14};
constexpr int kItems = 10;
constexpr int kFreeGuards = 4;
constexpr float kGoldChance = 90;

// The box's y is the world's z: x runs from -22 to 21 and z from -21 to 22.
const Box2 kField{{-22, -21}, {21, 22}};
constexpr float kFreeRadius = 3;
constexpr float kFreeHeight = 0.5f;
constexpr float kFirstObstacleDistance = 6;
constexpr float kLaterObstacleDistance = 7;
constexpr int kYawLimit = 350;

constexpr float kFillPause = 0.007f;
constexpr float kObstaclePause = 0.01f;
constexpr float kItemPause = 0.02f;

Vec3 DrawPosition() {
    const float x = Random::Float(kField.min.x, kField.max.x);
    return {x, 0, Random::Float(kField.min.y, kField.max.y)};
}

Node& PlaceAnyOf(const std::vector<Template<>>& templates, Vec3 position, Node& parent) {
    const Template<>& chosen = Random::Pick(templates);
    // Only the yaw is drawn; the template keeps its own tilt in x and z.
    Vec3 angles = chosen->LocalEuler();
    angles.y = static_cast<float>(Random::Int(0, kYawLimit));
    return chosen.Make(position, FromEuler(angles), &parent);
}

}  // namespace

void SnakeGameEngine::Prepare() {
    pickedGuards = 0;
    timer = kSeconds;
    playerController->speed = kStartSpeed;
    playerController->node->SetLocalPosition(Vec3(0));
    playerController->node->SetLocalEuler(Vec3(0));
    for (Node* parent : {tailParent.Get(), obstaclesParent.Get(), itemsParent.Get()}) {
        Common::RemoveAllChildsInParent(*parent);
    }
    Run(GenerateStartObjects());
}

void SnakeGameEngine::BeginRun() {
    playerController->StartMove();
}

void SnakeGameEngine::StopRun() {
    playerController->StopMove();
}

void SnakeGameEngine::OnFrame(const Frame& frame) {
    if (!isPlayed) return;
    GameEngine::OnFrame(frame);
    timer -= frame.realDelta;
    if (timer <= 0) EndGame(false);
}

void SnakeGameEngine::PickUp(Node& item) {
    // Free guards and treasure both arrive here through the item tag, so the name that PlaceGuard
    // gives tells them apart.
    if (item.name == kGuardName) {
        RecruitGuard(item);
    } else if (CollectTreasure(item)) {
        // A replacement comes only when CollectTreasure returns true.
        Run(GenerateItems(1));
    }
}

void SnakeGameEngine::RecruitGuard(Node& guard) {
    playerController->AddFollowerGuard(guard);
    Run(GenerateObstacles(1));
    Run(GenerateGuards(1));
    ++pickedGuards;
    // Starting from 6, the speed is 7 after four guards.
    playerController->speed += kSpeedPerGuard;
    ui->UpdateHeader();
    if (pickedGuards >= kGuardsToWin) EndGame(true);
}

Routine SnakeGameEngine::GenerateStartObjects() {
    const int obstacles = kObstaclesByDifficulty.at(Game().Difficulty());
    // Each batch waits for the one before, so obstacles choose their places first and the items
    // and guards fit in between them.
    co_await Scatter(obstacles, &SnakeGameEngine::PlaceObstacle, kFillPause, kFirstObstacleDistance);
    co_await Scatter(kItems, &SnakeGameEngine::PlaceItem, kFillPause);
    co_await Scatter(kFreeGuards, &SnakeGameEngine::PlaceGuard, kFillPause);
}

// Not a coroutine itself: it passes on the routine of Scatter, which does nothing for the caller
// unless it is run or awaited.
Routine SnakeGameEngine::GenerateObstacles(int count) {
    return Scatter(count, &SnakeGameEngine::PlaceObstacle, kObstaclePause, kLaterObstacleDistance);
}

Routine SnakeGameEngine::GenerateItems(int count) {
    return Scatter(count, &SnakeGameEngine::PlaceItem, kItemPause);
}

Routine SnakeGameEngine::GenerateGuards(int count) {
    return Scatter(count, &SnakeGameEngine::PlaceGuard, kItemPause);
}

Routine SnakeGameEngine::Scatter(int count, Placer place, float pause, float heroDistance) {
    // Only a placed object lowers the count, but each try is followed by the pause, so on a
    // crowded field the search takes longer without holding up the frame.
    while (count > 0) {
        const Vec3 position = DrawPosition();
        // The sphere is centred 0.5 up with a radius of 3, so it reaches down to -2.5. A collider
        // on the ground that the query can see would make every place count as taken.
        const bool isFree = Physics::OverlapSphere(position + kUp * kFreeHeight, kFreeRadius).empty();
        if (isFree && glm::distance(position, playerController->node->Position()) > heroDistance) {
            (this->*place)(position);
            --count;
        }
        co_await Wait(pause);
    }
}

void SnakeGameEngine::PlaceObstacle(Vec3 position) {
    PlaceAnyOf(obstaclesGO, position, *obstaclesParent);
}

void SnakeGameEngine::PlaceItem(Vec3 position) {
    PlaceTreasure(goldGO, gemGO, kGoldChance, position, *itemsParent);
}

void SnakeGameEngine::PlaceGuard(Vec3 position) {
    // PickUp recognises a guard by this name and would otherwise treat it as treasure.
    PlaceAnyOf(guardsGO, position, *itemsParent).name = kGuardName;
}

}  // namespace MiniGames::Snake
