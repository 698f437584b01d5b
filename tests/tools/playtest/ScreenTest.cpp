/*
 * Shows small interfaces written in YAML and checks what the playtest commands make of them: which
 * controls can be pressed, which texts can be read and which faults the audit names. Controls note
 * a word in the Journal, so Notes proves that a press arrived and not merely that its target was
 * found. Opening the popup shows that what lies behind it drops out.
 */
#include "platform/scene/Screen.h"
#include "tests/support/InterfaceFixture.h"

namespace {

using ScreenTest = InterfaceFixture;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(ScreenTest, ControlsAreWhatAFingerCanReach) {
    options.size = {360, 640};
    Show(R"(
      - {name: Behind, use: ui/button, with: {value: Behind}}
      - name: Shop
        use: ui/window
        children:
          - {name: Off, use: ui/button, with: {value: <color=lime>Off</color>}, Button: {interactable: false}}
          - {name: Hidden, use: ui/button, CanvasGroup: {alpha: 0}}
          - {use: ui/scroll_list, children: [{each: 30, name: $index, use: ui/button, with: {click: Journal.Note($index)}}]}
      - {name: Ask, use: ui/popup, active: false})");
    const Json controls = Execute("controls");
    // Only the list's rows are left: Behind is covered by the window, Off is not interactable and
    // Hidden is transparent.
    ASSERT_EQ(controls.size(), 30);
    EXPECT_EQ(controls[0], Json::parse(R"j({"path": "Shop/Window/List/Content/0", "rect": [110, 212, 140, 47],
                                            "calls": ["Journal.Note(0)"]})j"));
    // A disabled button can still be read, and its markup is left out.
    EXPECT_THAT(Texts(), ElementsAre("Off"));

    // A press can name the full call, the end of a path, or the call without its argument, which
    // takes the first match, row 0. Thirty rows of 47 pixels make 1410, more than the screen's
    // height of 640, so row 29 is pressed though it starts out of view.
    Press("Journal.Note(29)");
    Press("Content/12");
    Press("Journal.Note");
    EXPECT_EQ(Notes(), "29 12 0");

    NodeAt("Ask").SetActive(true);
    EXPECT_EQ(Execute("controls"), Json::array());
    EXPECT_THROW(Press("Journal.Note(29)"), PlaytestError);
}

TEST_F(ScreenTest, ObjectsOfTheWorldAreControlsUnlessCovered) {
    Show(R"(
      - {name: Lid, use: ui/button, active: false})");
    Node& world = GetScene().Prototype(Data::Parse(R"(
        Canvas: {world: true}  # Keeps it out of the screen's canvas, which is the root here.
        children:
          - {at: [0, 0, -10], Camera: {}}
          - {name: Target, SphereCollider: {}, PointerEvents: {onDown: Journal.Note(hit)}})"));
    world.Copy(GetScene().Root());
    Press("Journal.Note(hit)");
    EXPECT_EQ(Notes(), "hit");

    NodeAt("Lid").SetActive(true);
    EXPECT_FALSE(CanPress("Target"));
    // The middle of the screen, where the lid now lies over the target. The lid has no call of its
    // own, so no note is expected.
    Tap({360, 640});
    EXPECT_EQ(Notes(), "");
}

TEST_F(ScreenTest, AuditFindsEachFault) {
    // Each named node but the popup has a fault to find, except A, which is there for B to
    // overlap. Scaled sets no text size: 15.6 is the default of 26 times its scale of 0.6. The
    // last node stands for the banner, as high as the inset set below, and its small print is not
    // audited.
    Show(R"(
      - {name: Long, Rect: {anchor: top-left, size: [60, 30]}, Label: {text: Far too long for this little box}}
      - {name: Glyph, Rect: {anchor: top-right}, Label: {text: "\U0010FFF0"}}
      - {name: Tiny, Rect: {anchor: top, size: [200, 40]}, Label: {text: Tiny, size: 14}}
      - {name: Scaled, Rect: {anchor: top, size: [200, 40]}, at: [0, -60], scale: 0.6, Label: {text: Scaled}}
      - {name: Marked, Rect: {anchor: top, size: [200, 40]}, at: [0, -120], Label: {text: "Big<size=12>small</size>"}}
      - {name: A, Rect: {}, Label: {text: One}}
      - {name: B, Rect: {}, Label: {text: Two}}
      - {name: Blank, use: ui/icon}
      - {name: Small, Rect: {anchor: left, size: 40}, Button: {}}
      - {name: Out, use: ui/button, Rect: {anchor: right}, at: [30, 0]}
      - {name: Low, use: ui/button, Rect: {anchor: bottom}, at: [0, -90]}
      - {name: Ask, use: ui/popup, active: false}
      - {Rect: {anchor: screen}, children: [{Rect: {anchor: bottom-fill, size: [0, 100]}, Image: {color: ink, blocksPointer: true},
                                             children: [{Label: {text: Advertisement}}]}]})");
    Screen::SetBottomInset(100);
    const std::string faults = Execute("audit").dump();
    for (const char* fault :
         {"does not fit", "Glyph: no glyph", "Tiny: text of size 14 is too small",
          "Scaled: text of size 15.6 is too small", "Marked: text of size 12 is too small", "B: text overlaps A",
          "Blank: no sprite", "Small: a control of 40x40", "Out: off the screen", "Low: under the banner"}) {
        EXPECT_THAT(faults, HasSubstr(fault));
    }
    NodeAt("Ask").SetActive(true);
    // The open popup puts everything behind it out of play, so all the faults above vanish, and it
    // must have none itself.
    EXPECT_EQ(Execute("audit"), Json::array());
}

}  // namespace
