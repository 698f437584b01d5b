/*
 * Hands its parent tile to RoadCreator when the trigger is entered. The check demands two chest
 * points because PlaceChests may fill two on one tile.
 */
#include "level/road/EndTilePoint.h"

#include "level/road/RoadCreator.h"

REGISTER(EndTilePoint)

void EndTilePoint::OnTriggerEnter(Node&) {
    RoadCreator::Instance()->OffsetRoadTile(*node->Parent());
}

void EndTilePoint::OnCheck(Problems& problems) const {
    if (node->Parent()->At(RoadCreator::kChestPoints).ChildCount() < 2) {
        problems.push_back(fmt::format("its tile needs two children in {}", RoadCreator::kChestPoints));
    }
}
