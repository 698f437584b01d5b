#pragma once

#include "minigames/GameEngine.h"
#include "platform/scene/Single.h"

namespace MiniGames::Snake {

class PlayerController;

/// The snake game: gather fifteen guards into a tail in three minutes, touching neither it nor an obstacle.
class SnakeGameEngine : public GameEngine, public Single<SnakeGameEngine> {
public:
    static constexpr float kSeconds = 180;
    static constexpr int kGuardsToWin = 15;
    static constexpr const char* kGuardName = "GUARD";

    /// Real seconds left.
    float timer = kSeconds;
    int pickedGuards = 0;

    Handle<PlayerController> playerController;
    Handle<Node> tailParent;
    Handle<Node> obstaclesParent;
    /// Holds the free guards too.
    Handle<Node> itemsParent;
    std::vector<Template<>> obstaclesGO;
    std::vector<Template<>> guardsGO;
    Template<> goldGO;
    Template<> gemGO;

    SnakeGameEngine() : GameEngine(MiniGameIndex::Snake) {}

    float Progress(bool /*isWin*/) const override { return static_cast<float>(pickedGuards); }
    /// The hero ran into a pick-up or a free guard, which another replaces.
    void PickUp(Node& item);

    DESCRIBE(SnakeGameEngine, BASE(GameEngine), FIELDS(playerController, tailParent, obstaclesParent, itemsParent),
             FIELDS(obstaclesGO, guardsGO, goldGO, gemGO), STATE(timer, pickedGuards))

private:
    using Placer = void (SnakeGameEngine::*)(Vec3 position);

    void Prepare() override;
    void BeginRun() override;
    void StopRun() override;
    void OnFrame(const Frame& frame) override;

    void RecruitGuard(Node& guard);

    Routine GenerateStartObjects();
    Routine GenerateObstacles(int count);
    Routine GenerateItems(int count);
    Routine GenerateGuards(int count);
    /// Draws a place every `pause` seconds until so many were free, and further than `heroDistance` from the hero.
    Routine Scatter(int count, Placer place, float pause, float heroDistance = 0);
    void PlaceObstacle(Vec3 position);
    void PlaceItem(Vec3 position);
    void PlaceGuard(Vec3 position);
};

}  // namespace MiniGames::Snake
