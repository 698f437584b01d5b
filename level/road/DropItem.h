#pragma once

#include "platform/scene/Component.h"

/// A coin that pops out of a dead enemy and flies to the hero. It is only for show: the kill has already paid.
class DropItem : public Component {
public:
    float impulse = 5;
    /// The share of the flight covered in a second.
    float collectSpeed = 3.5f;
    bool magneteToPlayer = true;

    DESCRIBE(DropItem, FIELDS(impulse, collectSpeed, magneteToPlayer))

private:
    void OnStart() override;
    Routine Collect();
};
