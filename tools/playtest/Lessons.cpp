/*
 * Plays a level's tutorial and rearranges its formation through the Playtest it is given.
 * WaitForLesson goes first, because FollowLesson returns at once while tutorialIsEnd is still
 * true. Both read the Tutorial singleton directly, while presses and drags are made through the
 * game.
 */
#include "tools/playtest/Lessons.h"

#include "level/tutorial/Tutorial.h"
#include "platform/ui/Rect.h"
#include "tools/playtest/Controls.h"
#include "tools/playtest/Inspect.h"
#include "tools/playtest/Playtest.h"

namespace {

constexpr double kSecondsToNextLesson = 120;
constexpr double kSettleSeconds = 0.4;
constexpr int kMostSteps = 20;

}  // namespace

void WaitForLesson(Playtest& game) {
    game.WaitUntil([] { return !Tutorial::Instance()->tutorialIsEnd; }, kSecondsToNextLesson, "a lesson to begin");
}

void FollowLesson(Playtest& game, const std::function<void()>& beforeStep) {
    for (int step = 0; !Tutorial::Instance()->tutorialIsEnd; ++step) {
        // Twenty steps may be played; a lesson still open after them throws, so a stuck one cannot
        // loop for ever.
        if (step == kMostSteps) throw PlaytestError("the lesson does not end");
        if (game.CanPress("TypewriteText.ShowTextMoment")) game.Press("TypewriteText.ShowTextMoment");
        game.Wait(kSettleSeconds);
        beforeStep();
        const Json controls = ListControls();
        // None is refused too, because the press below takes index 0.
        if (controls.size() != 1) throw PlaytestError("a lesson's step offers " + controls.dump());
        PressControlAt(game, 0);
    }
}

Vec2 CentreOfSlot(Playtest& game, int slot) {
    return ToToolPoint(Rect::BoundsOf(game.NodeAt(fmt::format("EscortFormation/Slots/Slot{}", slot))).Centre());
}

void DragGuard(Playtest& game, int fromSlot, int toSlot) {
    game.Drag(CentreOfSlot(game, fromSlot), CentreOfSlot(game, toSlot));
}
