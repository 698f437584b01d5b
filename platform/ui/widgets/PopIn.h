#pragma once

#include "platform/scene/Component.h"

/// Makes its node spring to full size, in real time, whenever it is switched on.
class PopIn : public Component {
public:
    float fromScale = 0.9f;
    float seconds = 0.2f;
    /// It waits this long at `fromScale`.
    float delay = 0;

    void Play();

    DESCRIBE(PopIn, FIELDS(fromScale, seconds, delay), METHODS(Play))

private:
    void OnEnable() override { Play(); }
    void OnFrame(const Frame& frame) override;

    void Show();

    float _age = 0;
};
