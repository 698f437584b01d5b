/*
 * Checks the road that is laid ahead of the hero and the chests that stand on it. Tiles are
 * children of the road node, in the order they were laid, and carry chest points that are switched
 * on or off. Tests ride along, add tiles directly or move a chest to a chosen place, then tap it
 * by its position on the screen. The level keeps the chance of a chest and the number opened.
 */
#include "level/road/Chest.h"
#include "level/road/RoadCreator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"
#include "tests/level/FieldFixture.h"

class RoadTest : public FieldFixture {
protected:
    void SetUp() override { Enter(); }

    static Node& Road() { return *Level().road->node; }
    static int ChestsOn(const Node& tile) {
        // Asks for the point's own switch, since a point on a switched-off tile would otherwise
        // count as absent.
        return static_cast<int>(std::ranges::count_if(tile.At("CHEST_POINTS").Children(), &Node::IsActiveSelf));
    }
    /// On the first tile, which has none of its own.
    Chest& PlaceChest(int point, Vec3 fromHero) {
        Node& chest = Road().At("1/CHEST_POINTS").Child(point);
        chest.SetPosition(Hero().node->Position() + fromHero);
        chest.SetActive(true);
        Step();
        return chest.Require<Chest>();
    }
    static Vec2 OnScreen(const Chest& chest) {
        const Vec3 point = Camera::Main()->WorldToScreenPoint(chest.node->Position() + kUp / 2.f);
        // Screen points count upwards from the bottom while taps count downwards from the top,
        // hence the flip.
        return {point.x, Screen::Size().y - point.y};
    }
};

TEST_F(RoadTest, GrowsAheadOfTheHeroAndIsSwitchedOffBehind) {
    EXPECT_EQ(Road().ChildCount(), 3);
    EXPECT_EQ(ChestsOn(Road().At("1")), 0);
    Level().StartAdventure();
    WaitUntil([] { return Hero().node->Position().z > 90; }, 60);
    ASSERT_EQ(Road().ChildCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Road().Child(i).name, std::to_string(i + 1));
        // Tiles are 40 long and the first lies at -20, so the sixth is at 180. Past 90 the tiles
        // at -20 and 20 are switched off but remain as children, while the one at 60 is still on.
        EXPECT_EQ(Road().Child(i).Position(), Vec3(0, 0, 40 * i - 20));
        EXPECT_EQ(Road().Child(i).IsActive(), i >= 2);
    }
}

TEST_F(RoadTest, TheChestChanceRisesUntilAChestComesAndNoTileRepeats) {
    std::map<int, int> tilesByChests;
    for (int i = 0; i < 80; ++i) {
        const float chance = Level().chestShowChance;
        const int previous = Level().road->prevTileIndex;
        Level().road->OffsetRoadTile(Road().Child(0));
        const int chests = ChestsOn(*Road().Children().back());
        ++tilesByChests[chests];
        EXPECT_NE(Level().road->prevTileIndex, previous);
        // From 25 the chance climbs to 40 and 55 over two empty tiles, and a tile with a chest
        // puts it back to 25.
        EXPECT_EQ(Level().chestShowChance, chests > 0 ? 25 : chance + 15);
    }
    EXPECT_GT(tilesByChests[1], tilesByChests[2]);
    EXPECT_GT(tilesByChests[2], 0);
}

TEST_F(RoadTest, TheHandShowsOnTheFirstChestAndOnTheSixthIgnoredOne) {
    Chest& first = PlaceChest(0, {-4, 0, 5});
    EXPECT_TRUE(first.At("Hand").IsActive());
    Press("Chest.OnPointerClick");
    WaitAndPress("GameUI.GetChestReward");
    for (int number = 1; number <= 7; ++number) {
        const Node& chest = Template<>(Data("level/chest")).Make(Road());
        Step();
        // Counting starts after the opened chest. The first five have no Hand node at all; the
        // sixth and seventh do.
        EXPECT_EQ(chest.Find("Hand") != nullptr, number >= 6);
    }
}

TEST_F(RoadTest, AChestOpensOnlyByATapThatIsMeantForIt) {
    Chest& chest = PlaceChest(0, {-4, 0, 5});
    Chest& covered = PlaceChest(1, {});
    for (const Json& control : Execute("controls")) {
        if (control["calls"] != Json{"GameLevel.SwitchGameSpeed"}) continue;
        const Vec2 centre(control["rect"][0].get<float>() + 40,
                          Screen::Size().y - control["rect"][1].get<float>() - 40);
        const Ray ray = Camera::Main()->ScreenPointToRay(centre);
        // Puts the chest on the ground exactly under the speed button by following the ray to
        // height 0. An origin 10 up with a direction of -0.5 in y gives a distance of 20.
        covered.node->SetPosition(ray.At(-ray.origin.y / ray.direction.y));
    }
    ASSERT_LT(OnScreen(covered).y, 200);
    // The button takes this tap and the next falls on empty road. With time stopped even a tap on
    // the chest does nothing.
    Press("GameLevel.SwitchGameSpeed");
    Tap({360, 900});
    Time::SetScale(0);
    Tap(OnScreen(chest));
    EXPECT_EQ(Level().chestsOpened, 0);

    Time::SetScale(1);
    Tap(OnScreen(chest));
    EXPECT_EQ(Level().chestsOpened, 1);
    Level().EndLevel(false, true);
    // Called directly after the level's end, the click must neither count nor stop time.
    covered.ClickOnChest();
    EXPECT_EQ(Level().chestsOpened, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(CanPress("GameUI.GetChestReward"));
}

TEST_F(RoadTest, AHeapOutlivesItsChestButNotItsRoad) {
    Chest& chest = PlaceChest(0, {-4, 0, 5});
    // The handle turns empty when the node is destroyed, which a plain reference could not show.
    const Handle<Node> heap = chest.goldHeap;
    chest.node->SetActive(false);
    chest.LeaveHeap(*heap);
    // Being active under a switched-off chest is impossible, so the heap must have moved out of
    // it.
    EXPECT_TRUE(heap->IsActive());
    EnterAgain();
    EXPECT_FALSE(heap);
}
