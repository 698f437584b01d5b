#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/pointer/PointerHandler.h"

/// Lets data bind calls to whatever the pointer does on its node: held buttons, slots that are dragged.
class PointerEvents : public Component, public DragHandler {
public:
    Event onClick;
    Event onDown;
    Event onUp;
    Event onEnter;
    Event onExit;
    Event onBeginDrag;
    /// Sends the movement since the last step, in interface units.
    Event onDrag;
    Event onEndDrag;
    Event onDrop;

    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
    void OnPointerDown(const PointerEvent&) override { onDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Invoke(); }
    void OnPointerEnter(const PointerEvent&) override { onEnter.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { onExit.Invoke(); }
    void OnBeginDrag(const PointerEvent&) override { onBeginDrag.Invoke(); }
    void OnDrag(const PointerEvent& event) override { onDrag.Invoke(Encode(event.DeltaInUnits())); }
    void OnEndDrag(const PointerEvent&) override { onEndDrag.Invoke(); }
    void OnDrop(const PointerEvent&) override { onDrop.Invoke(); }

    bool TakesDrag(Vec2) const override;
    std::vector<std::string> Calls() const override;

    DESCRIBE(PointerEvents, FIELDS(onClick, onDown, onUp, onEnter, onExit, onBeginDrag, onDrag, onEndDrag, onDrop))
};
