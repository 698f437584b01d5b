#pragma once

#include "platform/scene/Component.h"

/// The castle's gate: reaching it wins the level.
class EndLevelPoint : public Component {
public:
    DESCRIBE(EndLevelPoint)

private:
    void OnTriggerEnter(Node& other) override;
};
