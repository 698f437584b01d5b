/*
 * Builds the road from random tiles placed one after another along z. CreateStartRoad lays the
 * first three, and each end marker reached adds one more and hides the tile behind. The chance of
 * a chest is kept in GameLevel, so it carries over from tile to tile.
 */
#include "level/road/RoadCreator.h"

#include "level/GameLevel.h"
#include "platform/core/Random.h"
#include "state/shared/Common.h"

REGISTER(RoadCreator)

namespace {

constexpr float kStartOffset = -20;
constexpr int kStartTileCount = 3;
constexpr float kChestChanceRise = 15;
constexpr float kChestChanceAfterChest = 25;
constexpr float kSecondChestChance = 15;

}  // namespace

void RoadCreator::CreateStartRoad(const std::vector<Template<>>& tiles) {
    ClearRoad();
    tilesForCreate = tiles;
    prevTileIndex = -1;
    for (int i = 0; i < kStartTileCount; ++i) GenerateRoadTile();
}

void RoadCreator::ClearRoad() {
    offsetZ = kStartOffset;
    node->DestroyChildren();
}

void RoadCreator::OffsetRoadTile(Node& tile) {
    GenerateRoadTile();
    // The tile is only hidden, not destroyed, so the sibling indices used here stay valid. The
    // first tile has none before it.
    if (tile.SiblingIndex() > 0) node->Child(tile.SiblingIndex() - 1).SetActive(false);
}

void RoadCreator::GenerateRoadTile() {
    const int count = static_cast<int>(tilesForCreate.size());
    // Draws again until the tile differs from the last one; a list of one tile has to repeat.
    int index = Random::Int(0, count);
    while (index == prevTileIndex && count > 1) index = Random::Int(0, count);
    prevTileIndex = index;

    Node& tile = tilesForCreate.at(index).Make(*node);
    tile.name = std::to_string(node->ChildCount());
    // The offset counts double here: if child 1 stands at z 50, offsetZ grows by 50 and the next
    // tile lies 100 further on, given the same child 0.
    tile.SetLocalPosition({0, 0, tile.Child(0).LocalPosition().z + 2 * offsetZ});
    offsetZ += tile.Child(1).LocalPosition().z;
    if (tile.SiblingIndex() > 0) PlaceChests(tile);
}

void RoadCreator::PlaceChests(const Node& tile) {
    float& chance = GameLevel::Instance()->chestShowChance;
    if (!Common::IsSuccesfull(chance)) {
        // After a chest the chance is 25, and each miss adds 15: 40, 55, 70 and so on.
        chance += kChestChanceRise;
        return;
    }
    std::vector<Node*> freePoints = tile.At(kChestPoints).Children();
    for (int left = Common::IsSuccesfull(kSecondChestChance) ? 2 : 1; left > 0; --left) {
        Node* point = Random::Pick(freePoints);
        // A used point leaves the list, so a second chest cannot land on the first.
        std::erase(freePoints, point);
        point->SetActive(true);
    }
    chance = kChestChanceAfterChest;
}
