#pragma once

#include "platform/scene/Component.h"

/// Makes its node spring to full size, in real time, whenever it is switched on.
class PopIn : public Component {
public:
    float fromScale = 0.9f;
    float seconds = 0.2f;

    void Play();

    DESCRIBE(PopIn, FIELDS(fromScale, seconds), METHODS(Play))

private:
    void OnEnable() override { Play(); }
    void OnFrame(const Frame& frame) override;

    void Show(float progress);

    float _progress = 1;
};
