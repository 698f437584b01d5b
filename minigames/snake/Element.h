#pragma once

#include "platform/scene/Component.h"

namespace MiniGames::Snake {

/// Marks a fixed part of the snake's field.
class Element : public Component {
public:
    DESCRIBE(Element)
};

}  // namespace MiniGames::Snake
