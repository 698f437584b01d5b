#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandler.h"

namespace MiniGames::Sentry {

/// Gold or a gem that a tap picks up.
class Item : public Component, public PointerHandler {
public:
    bool isGem = false;
    /// The effect that it leaves behind.
    Handle<Node> dropGO;

    void OnPointerDown(const PointerEvent& event) override;

    DESCRIBE(Item, FIELDS(isGem, dropGO))
};

}  // namespace MiniGames::Sentry
