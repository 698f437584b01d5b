#pragma once

#include "minigames/GameEngine.h"
#include "platform/scene/Single.h"

namespace MiniGames::Rider {

class PlayerController;

/// The rider game: reach the end of a four-lane track of shuffled tiles, ever faster, without hitting anything.
class RiderGameEngine : public GameEngine, public Single<RiderGameEngine> {
public:
    static constexpr float kStartZ = 10;
    static constexpr float kTrackLength = 472;

    Handle<PlayerController> playerController;
    std::vector<Handle<Node>> tiles;
    /// Its first child holds the start and the finish; the others are the tiles.
    Handle<Node> tilesParent;
    Handle<Node> itemsParent;
    Template<> goldItem;
    Template<> gemItem;

    RiderGameEngine() : GameEngine(MiniGameIndex::Rider) {}

    float Progress(bool isWin) const override;
    void OnCheck(Problems& problems) const override;

    DESCRIBE(RiderGameEngine, BASE(GameEngine),
             FIELDS(playerController, tiles, tilesParent, itemsParent, goldItem, gemItem), STATE(difficult))

private:
    void Prepare() override;
    void BeginRun() override;
    void StopRun() override;

    void GenerateLevel();
    void LayTile(Node& tile, int place) const;
    void StrewItems(const Node& tile);

    int difficult = 0;
};

}  // namespace MiniGames::Rider
