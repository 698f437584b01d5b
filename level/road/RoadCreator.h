#pragma once

#include "platform/scene/Single.h"
#include "platform/scene/Template.h"

/// Lays the endless road, tile by tile, and puts chests beside it.
class RoadCreator : public Component, public Single<RoadCreator> {
public:
    /// The child of a tile that holds its chests.
    static constexpr const char* kChestPoints = "CHEST_POINTS";

    std::vector<Template<>> tilesForCreate;
    float offsetZ = 150;
    int prevTileIndex = -1;

    void CreateStartRoad(const std::vector<Template<>>& tiles);
    /// The hero has reached the end marker of this tile.
    void OffsetRoadTile(Node& tile);
    void ClearRoad();

    DESCRIBE(RoadCreator, STATE(offsetZ, prevTileIndex))

private:
    void GenerateRoadTile();
    static void PlaceChests(const Node& tile);
};
