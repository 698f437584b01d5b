#pragma once

#include "platform/scene/Component.h"

/// Marks a screen that covers the whole world, which is then not drawn.
class OpaqueScreen : public Component {
public:
    DESCRIBE(OpaqueScreen)

private:
    void OnEnable() override;
};
