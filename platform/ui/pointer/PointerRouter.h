#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/Placement.h"
#include "platform/ui/pointer/PointerHandler.h"

/// Hands the finger, the wheel and the back key to the topmost thing that takes them.
class PointerRouter : public SceneSystem {
public:
    /// Finds the object of the world at a point in pixels. Asked when the finger goes down beside the interface.
    std::function<Node*(Vec2 pixels)> pickInWorld;

    static PointerRouter& Current();
    /// Whether a control or a blocking graphic is under the pointer. While the finger is down, and in the frame it is
    /// lifted: whether it went down on one.
    static bool IsOverInterface();

    /// What of a screen canvas takes the pointer at a point in pixels.
    struct Hit {
        Node* node = nullptr;
        bool interactable = false;
    };
    static Hit HitAt(Vec2 pixels);
    /// Whether a node keeps the pointer from what is beneath it.
    static bool Covers(const Node& node, const Placement& placement);

    void OnInput(const Frame&) override;

private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void TryBeginDrag(const PointerEvent& event);
    void Hover(Node* node, const PointerEvent& event);

    bool _down = false;
    bool _touchedInterface = false;
    Vec2 _start;
    Vec2 _last;
    /// The finger has left the place where it went down.
    bool _strayed = false;
    Handle<Node> _touched;
    Handle<Node> _pressed;
    Handle<Node> _hovered;
    Handle<Node> _dragged;
};
