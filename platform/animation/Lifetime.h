#pragma once

#include "platform/scene/Component.h"

/// Destroys its node, or only hides it, some time after each activation.
class Lifetime : public Component {
public:
    float seconds = 1;
    bool hide = false;
    bool realTime = false;

    DESCRIBE(Lifetime, FIELDS(seconds, hide, realTime))

private:
    void OnEnable() override { _age = 0; }
    void OnFrame(const Frame& frame) override;

    float _age = 0;
};
