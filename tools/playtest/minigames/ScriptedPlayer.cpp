/*
 * Runs the loop that all scripted players share: decide on a touch, queue it, and perform the one
 * decided two moves before. The subclass supplies only the decision; tapping or holding is settled
 * by the finger it was built with.
 */
#include "tools/playtest/minigames/ScriptedPlayer.h"

#include <deque>

#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"

void ScriptedPlayer::PlayUntil(const std::function<bool()>& isOver) {
    // Starts with two empty touches, so what is decided at move 0 is performed at move 2, that is
    // 20 frames later.
    std::deque<Touch> decided(kMovesOfDelay);
    while (!isOver()) {
        const uint64_t nextMove = Time::CurrentFrame().number + kFramesPerMove;
        decided.push_back(Decide());
        Perform(decided.front());
        decided.pop_front();
        while (Time::CurrentFrame().number < nextMove && !isOver()) _game.Step();
    }
    // Lifts a finger that is still held when the run ends.
    Perform({});
}

void ScriptedPlayer::Perform(const Touch& touch) {
    if (_finger == Finger::Taps) {
        if (touch) _game.Tap(*touch);
    } else if (touch != _held) {
        if (_held) _game.Up(*_held);
        if (touch) _game.Down(*touch);
        _held = touch;
    }
}

Vec2 ScriptedPlayer::ControlAt(const std::string& path) const {
    for (const Json& control : _game.Execute("controls")) {
        if (!control["path"].get<std::string>().ends_with(path)) continue;
        const std::vector<float> rect = control["rect"];
        return {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
    }
    throw PlaytestError("no control at " + path);
}

std::optional<Vec2> ScriptedPlayer::OnScreen(Vec3 point) {
    const Vec2 pixels = Camera::Main()->WorldToScreenPoint(point);
    if (!Box2{Vec2(0), Screen::Size()}.Contains(pixels)) return {};
    // The camera counts y from the bottom, touches count it from the top.
    return Vec2(pixels.x, Screen::Size().y - pixels.y);
}
