#pragma once

#include "platform/scene/Component.h"

/// Keeps its rectangle on that of another node of the screen, wherever layout, scrolling or animation puts it.
class Highlight : public Component {
public:
    /// Scrolled into view when the highlight appears.
    Handle<Node> target;
    /// Added on every side.
    float padding = 0;

    DESCRIBE(Highlight, FIELDS(target, padding))

private:
    void OnEnable() override { _scrolled = false; }
    void OnLateFrame(const Frame& frame) override;

    bool _scrolled = false;
};
