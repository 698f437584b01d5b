/*
 * Checks the rider game's steering and the tracks it lays out. One test rides with the tiles
 * switched off and looks at lanes, speed and pay; the other builds many layouts without riding and
 * uses Gaps to prove that each row can be passed from the row before.
 */
#include <map>
#include <set>

#include "minigames/rider/PlayerController.h"
#include "minigames/rider/RiderGameEngine.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {

using MiniGames::Rider::PlayerController;
using MiniGames::Rider::RiderGameEngine;

class RiderGame : public MiniGameFixture {
protected:
    static RiderGameEngine& Engine() { return *RiderGameEngine::Instance(); }
    static PlayerController& Horse() { return *Engine().playerController; }

    /// The free lanes of each row of obstacles, by its distance.
    static std::map<float, std::set<int>> Gaps() {
        std::map<float, std::set<int>> rows;
        Engine().tilesParent->ForEachNode([&](const Node& node) {
            if (node.tag != "Obstacle") return;
            // A new row begins with all four lanes free, and each obstacle takes its own away:
            // obstacles in lanes 0 and 2 leave 1 and 3. Rounding the distance brings obstacles of
            // one row under one key.
            std::set<int>& row = rows.try_emplace(std::round(node.Position().z), std::set{0, 1, 2, 3}).first->second;
            row.erase(std::lround(node.Position().x / PlayerController::kLaneWidth));
        });
        return rows;
    }
};

TEST_F(RiderGame, OneLaneToAPressAndNoneOffTheTrack) {
    Enter(MiniGameIndex::Rider);
    Horse().ToRight();
    EXPECT_EQ(Horse().line, 1);
    StartRun();
    // Without the tiles no obstacle can end the run while the lanes are tried.
    Engine().tilesParent->SetActive(false);

    // The second press comes during the first change and is dropped, so lane 1 becomes 2 and not
    // 3. The same goes for a key after 0.2 seconds; 0.3 is enough.
    Horse().ToRight();
    Horse().ToRight();
    EXPECT_EQ(Horse().line, 2);
    Wait(0.2);
    PressKey("D");
    EXPECT_EQ(Horse().line, 2);
    for (const auto& [key, lane] : {std::pair{"D", 3}, {"D", 3}, {"A", 2}, {"A", 1}, {"A", 0}, {"A", 0}}) {
        Wait(0.3);
        PressKey(key);
        EXPECT_EQ(Horse().line, lane);
    }
    WaitUntil([] { return Engine().gameTime >= 10; });
    EXPECT_EQ(Horse().node->LocalPosition().x, 0);
    EXPECT_NEAR(Horse().speed, 8.2, 0.01);

    // A distance of 246 is half of the track, which pays the gold of 200 and 500 on top of the
    // coins earned.
    Horse().node->SetLocalPosition({0, 0, 246});
    End(false);
    EXPECT_EQ(TextAt("CompleteSlider/_value"), "50%");
    EXPECT_EQ(Wallet().gold, 200 + 500 + Engine().GoldEarned());
}

TEST_F(RiderGame, NoLayoutHasADeadEndAndTheLowestLevelTurnsTheTilesBack) {
    constexpr float kRoomForTwoChanges = 15;
    Enter(MiniGameIndex::Rider, {{"RIDER_DIFFICULT", 2}});
    bool turned = false;
    bool mirrored = false;
    for (int layout = 0; layout < 40; ++layout) {
        Engine().InitializeGame();
        turned |= Engine().tiles[0]->Forward().z < 0;
        mirrored |= Engine().tiles[0]->LocalScale().x < 0;
        const auto rows = Gaps();
        for (auto row = rows.begin(), next = std::next(row); next != rows.end(); row = next++) {
            // Rows more than 15 apart leave time for two lane changes, closer ones for one. From
            // lane 0 to a row whose only gap is lane 2, a distance of 20 will do and 12 is a dead
            // end.
            const int reach = next->first - row->first > kRoomForTwoChanges ? 2 : 1;
            for (const int lane : row->second) {
                const auto isInReach = [&](int gap) { return std::abs(gap - lane) <= reach; };
                ASSERT_TRUE(std::ranges::any_of(next->second, isInReach)) << "lane " << lane << " at " << row->first;
            }
        }
    }
    // Shows that the 40 layouts included turned and mirrored tiles.
    EXPECT_TRUE(turned && mirrored);

    Prefs().SetInt("RIDER_DIFFICULT", 0);
    Engine().InitializeGame();
    // The same tiles are used again, so what the higher level turned or mirrored has to be undone.
    for (const Handle<Node>& tile : Engine().tiles) {
        EXPECT_GT(tile->Forward().z, 0);
        EXPECT_EQ(tile->LocalScale().x, 1);
    }
}

}  // namespace
