#pragma once

#include "platform/scene/Component.h"

namespace MiniGames::Rider {

class RiderGameEngine;

/// The hero on the track: he rides on by himself, and changes lanes when told.
class PlayerController : public Component {
public:
    static constexpr int kLanes = 4;
    static constexpr int kStartLane = 1;
    static constexpr float kLaneWidth = 2.5f;

    /// The lane that he is in or making for, from the left.
    int line = kStartLane;
    bool isMove = false;
    float speed = 8.5f;
    Handle<RiderGameEngine> engine;

    /// Stands him in the start lane, facing the track.
    void LineUp(float z);
    void StartMove();
    void StopMove();
    void ToLeft() { ChangeLane(line - 1, "ToLeft"); }
    void ToRight() { ChangeLane(line + 1, "ToRight"); }

    DESCRIBE(PlayerController, FIELDS(speed, engine), STATE(line, isMove, _rotateProcess, _rotateProcessValue),
             METHODS(ToLeft, ToRight))

private:
    void OnFrame(const Frame& frame) override;
    void OnTriggerEnter(Node& other) override;

    void ChangeLane(int lane, const char* clip);
    void StepLaneChange(float seconds);
    void EndLaneChange();

    /// A lane change, its progress from 0 to 1, and its two ends along X.
    bool _rotateProcess = false;
    float _rotateProcessValue = 0;
    float _fromPosition = 0;
    float _targetPosition = 0;
};

}  // namespace MiniGames::Rider
