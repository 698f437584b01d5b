/*
 * Tests where the interface places its rectangles: anchors, columns and rows, screen and banner
 * changes, scroll grids and bars. A test describes a canvas in YAML, Show loads it and steps once
 * so that the layout is worked out, and PlaceOf reads the result in whole units. After a later
 * change the tests step again before measuring. The screen is 720 by 1280 units unless a test
 * resizes it.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/widgets/Slider.h"
#include "tests/support/SceneFixture.h"

namespace {

using Area = std::array<int, 4>;

struct LayoutTest : SceneFixture {
    void Show(const std::string& children) {
        Load("{Canvas: {}, children: [" + children + "]}");
        Step();
    }

    /// Left, top, width and height, in units from the top left of the screen.
    Area PlaceOf(const char* path) const {
        // Boxes have y pointing up, so the distance from the top is the screen's upper edge minus
        // the rectangle's.
        const Box2 bounds = Rect::BoundsOf(At(path));
        const Box2 screen = Canvas::ScreenBox();
        const glm::ivec4 place =
            glm::round(Vec4(bounds.min.x - screen.min.x, screen.max.y - bounds.max.y, bounds.Size()));
        return {place.x, place.y, place.z, place.w};
    }
};

TEST_F(LayoutTest, AnchorsPlaceARectangle) {
    // Margins go left, top, right, bottom: 720 - 1 - 3 = 716 wide, with its top at 1280 - 4 - 80 =
    // 1196. In the half-screen case the extra height of 100 is split around the middle of the
    // anchors, 0.75, so 25 sticks out above and 75 below. Without a size, the picture takes that
    // of its sprite.
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {"Rect: {size: [100, 40]}", {310, 620, 100, 40}},
        {"Rect: {anchor: top-right, size: 50, margin: [10, 20]}", {660, 20, 50, 50}},
        {"Rect: {anchor: bottom-fill, size: [0, 80], margin: [1, 2, 3, 4]}", {1, 1196, 716, 80}},
        {"Rect: {anchor: top, pivot: center, size: 100}, at: [5, -7]", {315, -43, 100, 100}},
        {"Rect: {anchor: [0, 0.5, 1, 1], size: [0, 100]}", {0, -25, 720, 740}},
        {"Rect: {anchor: top-left}, Image: {sprite: ui/dot}", {0, 0, 30, 30}},
    };
    for (const auto& [yaml, expected] : cases) {
        Show(fmt::format("{{name: A, {}}}", yaml));
        EXPECT_EQ(PlaceOf("A"), expected) << yaml;
    }
}

TEST_F(LayoutTest, ColumnFollowsItsChildren) {
    Show(R"({name: List, Rect: {anchor: top-fill}, Column: {gap: 10, padding: 5}, children: [
               {name: A, Rect: {size: [0, 100]}},
               {name: Badge, Rect: {size: 500, floating: true}},
               {name: B, Rect: {size: [200, 50]}, children: [{name: Group, children: [{name: In, Rect: {anchor: fill}}]}]}]},
            {name: Other, Rect: {anchor: bottom-left, size: 300}})");
    // The height is 5 + 100 + 10 + 50 + 5 = 170, as the floating badge takes no room.
    EXPECT_EQ(PlaceOf("List"), (Area{0, 0, 720, 170}));
    // Group has no rectangle, so In fills B, the nearest one above it.
    EXPECT_EQ(PlaceOf("List/B/Group/In"), (Area{260, 115, 200, 50}));

    At("List/B").SetSiblingIndex(0);
    Step();
    EXPECT_EQ(PlaceOf("List/A"), (Area{5, 65, 710, 100}));

    At("List/B").SetParent(At("Other"), Node::Keep::LocalPose);
    Step();
    EXPECT_EQ(PlaceOf("List"), (Area{0, 0, 720, 110}));
    // B is now centred in Other, whose centre is at (150, 1130), as no column places it any more.
    EXPECT_EQ(PlaceOf("Other/B"), (Area{50, 1105, 200, 50}));

    At("List").SetActive(false);
    // The size changes while the list is inactive, and the column must still notice once it is
    // back: 5 + 30 + 5 = 40.
    At<Rect>("List/A").SetSize({0, 30});
    Step();
    At("List").SetActive(true);
    Step();
    EXPECT_EQ(PlaceOf("List"), (Area{0, 0, 720, 40}));
}

TEST_F(LayoutTest, RowSharesItsWidthAndLongTextGivesWay) {
    Show(R"({name: Tabs, Rect: {anchor: top-fill, size: [0, 80]}, Row: {gap: 10}, children: [
               {name: A, Rect: {size: 100}}, {name: B, Rect: {grow: 1}}, {name: C, Rect: {grow: 2}}]},
            {name: Price, Rect: {size: [300, 60]}, Row: {}, children: [
               {name: Icon, Rect: {size: 60}}, {name: Text, Rect: {}, Label: {text: "1"}}]})");
    // Two gaps and A leave 600 to share, 200 for B and 400 for C, which starts at 100 + 10 + 200 +
    // 10.
    EXPECT_EQ(PlaceOf("Tabs/C"), (Area{320, 0, 400, 80}));
    // With a short text the pair sits in the middle of the row, away from its left edge at 210.
    EXPECT_GT(PlaceOf("Price/Icon")[0], 300);

    At<Label>("Price/Text").SetText("A good deal more than there is room for");
    Step();
    // The long text gets only what the icon leaves, 300 - 60 = 240, instead of pushing it out.
    EXPECT_EQ(PlaceOf("Price/Text"), (Area{270, 610, 240, 60}));
}

TEST_F(LayoutTest, FollowsTheScreenAndTheBanner) {
    Show(R"({name: Safe, Rect: {anchor: fill, aboveBanner: true}, children: [
               {name: Menu, Rect: {anchor: bottom-fill, size: [0, 100], aboveBanner: true}, children: [
                  {name: Shade, Rect: {anchor: screen}}]}]})");
    Screen::Resize(360, 800);
    Screen::SetBottomInset(90);
    Step();
    // The width stays 720 units, so the height becomes 1600. The inset counts once although both
    // parents ask for it: 1600 - 90 - 100 = 1410.
    EXPECT_EQ(PlaceOf("Safe/Menu"), (Area{0, 1410, 720, 100}));
    EXPECT_EQ(PlaceOf("Safe/Menu/Shade"), (Area{0, 0, 720, 1600}));
}

TEST_F(LayoutTest, LongGridDrawsOnlyWhatShows) {
    Show(
        R"({use: ui/scroll_list, with: {columns: 5, gap: 0}, children: [{each: 1000, name: $index, Rect: {}, Image: {}}]})");
    // Item 999 is in row 199 and column 4, and each cell is 720 / 5 = 144 wide.
    EXPECT_EQ(PlaceOf("List/Content/999"), (Area{576, 199 * 144, 144, 144}));
    int drawn = 0;
    At<Canvas>(".").ForEachGraphic([&](Graphic&, const Placement&) { ++drawn; });
    // Nine rows of five reach into the 1280 units of height; the range leaves room for a few more
    // graphics.
    EXPECT_THAT(drawn, testing::AllOf(testing::Ge(45), testing::Le(55)));
}

TEST_F(LayoutTest, BarShowsItsShare) {
    Show("{use: ui/bar, with: {max: 10, inset: 2}, Rect: {anchor: top-left}}");
    EXPECT_FALSE(At("Bar/Fill").IsActive());
    // A value of 2.5 out of 10 fills a quarter of 300, and 99 is held to the maximum.
    for (const auto& [value, width] : {std::pair{2.5f, 75}, {99.f, 300}}) {
        At<Slider>("Bar").SetValue(value);
        Step();
        EXPECT_EQ(PlaceOf("Bar/Fill"), (Area{2, 2, width, 36}));
    }
}

}  // namespace
