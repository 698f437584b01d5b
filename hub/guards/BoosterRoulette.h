#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

/// The show of drawing a booster: an outline hops over the children of `content` and comes to rest on the winner.
class BoosterRoulette : public Component {
public:
    /// Each child has an image, "Outline".
    Handle<Node> content;
    Color hopColor;
    Color winnerColor;

    /// A random child's index; any of them for -1.
    int DrawOtherThan(int index) const;
    /// Takes 4.81 seconds of game time.
    Routine Spin(int winner);

    DESCRIBE(BoosterRoulette, FIELDS(content, hopColor, winnerColor))

private:
    void Highlight(int index, Color color);
};
