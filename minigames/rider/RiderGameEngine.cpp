/*
 * Builds the rider's track and starts and stops its hero. Prepare reads the difficulty, clears the
 * old items, lines the hero up and generates the level; BeginRun and StopRun then pass on to the
 * PlayerController. Tiles are reused from run to run and only laid out anew, while items are made
 * afresh.
 */
#include "minigames/rider/RiderGameEngine.h"

#include "minigames/rider/PlayerController.h"
#include "platform/core/Random.h"
#include "state/shared/Common.h"

namespace MiniGames::Rider {

REGISTER(RiderGameEngine)

namespace {

// Indexed by difficulty, so it needs an entry for each level up to the rider's topDifficulty of 2.
constexpr std::array kStartSpeedByDifficulty = {7.f, 8.f, 8.5f};
constexpr int kTurnsFromDifficulty = 1;
constexpr int kMirrorsFromDifficulty = 2;
constexpr float kUnchangedChance = 50;

constexpr float kTileX = 4;
constexpr float kTileLength = 50;
constexpr const char* kItemPoints = "Ground/[ITEM_POINTS]";
constexpr float kAllPointsChance = 75;
constexpr float kGoldChance = 80;

}  // namespace

// A loss at z 246 gives (246 - 10) / 472 * 100 = 50 percent. A win is a full 100 wherever he
// touched the finish.
float RiderGameEngine::Progress(bool isWin) const {
    return isWin ? 100 : (playerController->node->LocalPosition().z - kStartZ) / kTrackLength * 100;
}

void RiderGameEngine::Prepare() {
    difficult = Game().Difficulty();
    // Without this the items of the last run would stay on the track among the new ones.
    Common::RemoveAllChildsInParent(*itemsParent);
    playerController->speed = kStartSpeedByDifficulty.at(difficult);
    playerController->LineUp(kStartZ);
    GenerateLevel();
}

void RiderGameEngine::BeginRun() {
    playerController->StartMove();
}

void RiderGameEngine::StopRun() {
    playerController->StopMove();
}

void RiderGameEngine::GenerateLevel() {
    // Draws from a copy, so that the list of tiles stays whole for the next run. Places count from
    // 1, which leaves the stretch around 0 to the start.
    std::vector<Handle<Node>> unlaid = tiles;
    for (int place = 1; !unlaid.empty(); ++place) {
        const auto drawn = unlaid.begin() + Random::Int(0, static_cast<int>(unlaid.size()));
        LayTile(**drawn, place);
        unlaid.erase(drawn);
    }
    // Items come after all tiles are laid, because they are placed at the world positions of
    // points on the tiles.
    for (int i = 1; i < tilesParent->ChildCount(); ++i) StrewItems(tilesParent->Child(i));
}

// Difficulty 0 lays tiles as they are, 1 may turn them round, and 2 may mirror them as well.
// Position, turn and scale are all set each time, so nothing remains from the last layout.
void RiderGameEngine::LayTile(Node& tile, int place) const {
    const bool turned = difficult >= kTurnsFromDifficulty && !Common::IsSuccesfull(kUnchangedChance);
    const bool mirrored = difficult >= kMirrorsFromDifficulty && !Common::IsSuccesfull(kUnchangedChance);
    tile.SetLocalPosition({kTileX, 0, kTileLength * place});
    tile.SetLocalEuler({0, turned ? 180 : 0, 0});
    tile.SetLocalScale({mirrored ? -1 : 1, 1, 1});
}

// Either every point of the tile gets an item or a single random one does, so the tile must have
// at least one point.
void RiderGameEngine::StrewItems(const Node& tile) {
    std::vector<Node*> points = tile.At(kItemPoints).Children();
    if (!Common::IsSuccesfull(kAllPointsChance)) points = {Random::Pick(points)};
    for (const Node* point : points) PlaceTreasure(goldItem, gemItem, kGoldChance, point->Position(), *itemsParent);
}

void RiderGameEngine::OnCheck(Problems& problems) const {
    // The last tile reaches half a length past its place: nine tiles end at 475, within the finish
    // at 482, and ten would end at 525.
    if (kTileLength * (tiles.size() + 0.5f) > kStartZ + kTrackLength) problems.emplace_back("tiles pass the finish");
    for (const Handle<Node>& tile : tiles) {
        if (tile->At(kItemPoints).Children().empty()) problems.push_back(tile->name + " needs an item point");
    }
}

}  // namespace MiniGames::Rider
