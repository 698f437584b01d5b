#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Rect.h"
#include "platform/ui/pointer/PointerHandler.h"

/// Shows as much of a long child as fits, and moves it by drag, with inertia, and by the wheel. How far it is scrolled
/// is the child's local position, which code may also set itself.
class ScrollList : public Component, public DragHandler, public CanvasEffect {
public:
    /// Anchored to the top, or to the left when horizontal.
    Handle<Rect> content;
    bool horizontal = false;

    /// In units from the start of the content.
    float Offset() const;
    float MaxOffset() const;
    void ScrollTo(float offset);
    /// Brings a node of the content as near to the middle as the list goes.
    void CentreOn(const Node& item);

    void OnTouch() override { _speed = 0; }
    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent&) override { _dragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    bool OnWheel(float notches) override;
    std::vector<std::string> Calls() const override { return {}; }
    void Apply(Placement& placement) const override { placement.ClipToBox(); }

    DESCRIBE(ScrollList, FIELDS(content, horizontal), METHODS(ScrollTo))

private:
    void OnDisable() override { _speed = 0; }
    void OnLateFrame(const Frame& frame) override;

    /// What a movement of the content adds to the offset.
    float Along(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }
    void SetOffset(float offset);

    bool _dragging = false;
    float _draggedThisFrame = 0;
    float _speed = 0;
};
