#pragma once

#include "platform/scene/Component.h"

/// The root of the hub's 3D scene.
class HubScene : public Component {
public:
    DESCRIBE(HubScene)
};
