#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

struct PointerEvent {
    /// In pixels from the bottom left of the screen.
    Vec2 position;
    /// In pixels, since the last event.
    Vec2 delta;

    /// The same two in the world of the screen canvases.
    Vec2 Point() const;
    Vec2 DeltaInUnits() const;
};

/// For a component that takes the pointer: over its node's whole rectangle on a screen canvas, or over its collider in
/// the world.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every OnPointerDown, wherever the finger is lifted, or when a list takes the touch over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger was lifted on the node it went down on, and nothing was dragged.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// While the finger is down.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    /// A drag ends over this node; it comes before the dragged node's OnEndDrag.
    virtual void OnDrop(const PointerEvent&) {}

    /// False lets the pointer through, as if this handler were not there.
    virtual bool TakesPointer() const { return true; }
    /// False ignores the pointer but still covers what is beneath.
    virtual bool IsInteractable() const { return true; }
    /// True leaves the pointer to the objects of the world that take it, and has only what is between them.
    virtual bool IsBackdrop() const { return false; }
    /// What using it calls, for tools: "Class.OnPointerClick" unless it has bindings of its own.
    virtual std::vector<std::string> Calls() const;

protected:
    ~PointerHandler() = default;
};

/// A pointer handler that also takes the drags that start on its node or on one below it.
class DragHandler : public PointerHandler {
public:
    /// The finger went down on the node or below it; a drag may follow.
    virtual void OnTouch() {}
    /// False leaves a drag that sets out this way to the handlers above.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Notches are positive away from the player. False leaves them to the handlers above.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};
