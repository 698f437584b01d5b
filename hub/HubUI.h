#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

/// The root of the hub's screen.
class HubUI : public Component, public Single<HubUI> {
public:
    DESCRIBE(HubUI)
};
