/*
 * Tests how taps, drags, the wheel and keys find their targets in the interface. Each handler
 * writes a word to a journal, and Notes returns the words written since it was last asked, so a
 * test compares both who was called and in which order. Input goes through the fixture, in pixels
 * of the window.
 */
#include "platform/ui/widgets/ScrollList.h"
#include "tests/support/InterfaceFixture.h"

namespace {

using PointerTest = InterfaceFixture;

TEST_F(PointerTest, TopmostTakesTheTap) {
    Show(R"(
      - {name: High, Canvas: {order: 1}, active: false, Button: {onClick: Journal.Note(high)}}
      - {name: Low, Button: {onClick: Journal.Note(low)}}
      - {name: Group, CanvasGroup: {}, children: [{name: Top, use: ui/button, with: {click: Journal.Note(top)}}]}
      - {name: Picture, Image: {color: red}}
      - {use: ui/bar})");
    const auto tap = [&] {
        Tap({360, 640});
        return Notes();
    };
    // Picture and the bar lie above the button but take no pointer, so the tap passes through
    // them.
    EXPECT_EQ(tap(), "top");
    Execute("call Group/Top > Button.SetInteractable(false)");
    // A button that is not interactable still stops the tap, so Low gets nothing.
    EXPECT_EQ(tap(), "");
    NodeAt("Group").SetActive(false);
    EXPECT_EQ(tap(), "low");
    NodeAt("High").SetActive(true);
    // High comes first in the list, yet its canvas order puts it above the others.
    EXPECT_EQ(tap(), "high");
}

TEST_F(PointerTest, ReleaseGoesToWhatWasPressed) {
    Show(R"(
      - {name: Other, Button: {onClick: Journal.Note(other)}}
      - name: Held
        Rect: {size: 200}
        PointerEvents: {onDown: Journal.Note(down), onUp: Journal.Note(up), onClick: Journal.Note(click)})");
    Drag({360, 640}, {400, 640});
    // Held spans 260 to 460, so 400 is still inside and counts as a click. At 700 the pointer has
    // left, and only the release is reported, without a click on Other.
    EXPECT_EQ(Notes(), "down up click");
    Drag({360, 640}, {700, 640});
    EXPECT_EQ(Notes(), "down up");

    Down({360, 640});
    NodeAt("Held").SetActive(false);
    Up({360, 640});
    // Hiding the pressed object still brings its release, but no click for it or for Other behind
    // it.
    EXPECT_EQ(Notes(), "down up");
}

TEST_F(PointerTest, DraggedSlotMeetsItsTarget) {
    Show(R"(
      - name: From
        Rect: {anchor: left, size: 200}
        PointerEvents: {onClick: Journal.Note(click), onBeginDrag: Journal.Note(begin), onEndDrag: Journal.Note(end)}
      - name: To
        Rect: {anchor: right, size: 200}
        PointerEvents: {onEnter: Journal.Note(enter), onExit: Journal.Note(exit), onDrop: Journal.Note(drop)})");
    Drag({100, 640}, {620, 640});
    // The target hears of the drop before the source hears of the end, so the source can already
    // see the outcome.
    EXPECT_EQ(Notes(), "begin enter drop end exit");
    Drag({100, 640}, {150, 640});
    // The drag ends inside the slot it began in, and must still not count as a click.
    EXPECT_EQ(Notes(), "begin end");
}

TEST_F(PointerTest, DragScrollsAListAndIsNoTap) {
    // Half the usual size makes one pixel two units, so the margins of 140 leave the list between
    // pixels 70 and 570.
    options.size = {360, 640};
    Show(R"(
      - use: ui/scroll_list
        with: {gap: 6}
        Rect: {margin: [0, 140]}
        children: [{each: 50, use: ui/button, with: {click: Journal.Note($index)}}])");
    const auto& list = NodeAt("List").Require<ScrollList>();
    Tap({180, 600});
    // A button of the list lies at this height but outside the visible part.
    EXPECT_EQ(Notes(), "") << "clipped";

    Drag({180, 400}, {180, 300});
    EXPECT_EQ(Notes(), "");
    // A drag of 100 pixels is 200 units; the tolerance covers what is lost before the drag begins
    // or gained after it ends.
    EXPECT_NEAR(list.Offset(), 200, 30);
    Wait(0.2);
    EXPECT_GT(list.Offset(), 280) << "inertia";
    Down({10, 300});
    const float caught = list.Offset();
    Wait(0.2);
    Up({10, 300});
    // Pressing stops the glide, and letting go without moving must not start it again.
    EXPECT_EQ(list.Offset(), caught);

    Wheel({180, 300}, -100);
    Tap({180, 550});
    EXPECT_EQ(Notes(), "49");
    list.content->node->DestroyChildren();
    Step();
    // With no content left, the offset must return to the start and not keep the old end.
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(PointerTest, BackKeyClosesOneThing) {
    Show(R"(
      - {name: Panel, use: ui/window, with: {close: [Journal.Note(panel), /Panel > Node.SetActive(false)]}}
      - {name: Ask, use: ui/popup, with: {close: [Journal.Note(ask), /Ask > Node.SetActive(false)]}}
      - {name: Loading, Rect: {anchor: screen}, Image: {blocksPointer: true}})");
    PressKey("Escape");
    // Loading covers the screen, so neither window behind it may close.
    EXPECT_EQ(Notes(), "polled");
    NodeAt("Loading").SetActive(false);
    // Each press reaches only the uppermost open window. Its handler hides it, which leaves the
    // next press to the one below.
    for (const char* expected : {"ask", "panel", "polled"}) {
        PressKey("Escape");
        EXPECT_EQ(Notes(), expected);
    }
}

TEST_F(PointerTest, SliderDropdownAndInputFieldReportTheirValues) {
    Show(R"(
      - {use: ui/slider, with: {max: 4, change: Journal.Note}, Slider: {wholeNumbers: true}}
      - {use: ui/dropdown, with: {options: [a, b, c], rows: 1, change: Journal.Note}, Rect: {anchor: top}}
      - {use: ui/input_field, with: {max: 3, done: Journal.Note}, Rect: {anchor: bottom}})");
    Drag({360, 640}, {700, 640});
    // Each whole value is reported once, however many moves the drag takes.
    EXPECT_EQ(Notes(), "2 3 4");

    for (int round = 0; round < 2; ++round) {
        Press("Dropdown.Open");
        Press("Dropdown.Choose(2)");
    }
    // Choosing the same option again is no change, so the second round reports nothing.
    EXPECT_EQ(Notes(), "2");
    EXPECT_EQ(TextAt("Dropdown/Text"), "c");

    Press("InputField.OnPointerClick");
    Type("Юлия");
    PressKey("Backspace");
    PressKey("Escape");
    Type("x");
    // The limit of 3 counts letters, not bytes, so the fourth is refused and Backspace leaves two.
    // Escape ends the editing, and the x goes nowhere.
    EXPECT_EQ(Notes(), "Юл");
    EXPECT_EQ(TextAt("Input/Text"), "Юл");
}

}  // namespace
