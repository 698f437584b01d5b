#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/Rect.h"
#include "platform/ui/pointer/PointerHandler.h"

/// Shows a value by how far a child reaches across it. It is a mere bar unless it is made interactable.
class Slider : public Component, public DragHandler {
public:
    enum class Direction { Right, Left, Up, Down };

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::Right;
    /// Stretched from the start to the value, within its margins.
    Handle<Rect> fill;
    /// Anchored at the value, within its margins.
    Handle<Rect> handle;
    bool interactable = false;
    /// Sends the value when the finger changes it.
    Event onChange;

    /// Keeps the value within the range.
    void SetValue(float newValue);
    void SetMaxValue(float newMax);
    /// Where the value lies in the range, from 0 to 1.
    float Share() const;

    void OnFieldsChanged() override { SetValue(value); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool TakesPointer() const override { return interactable; }
    std::vector<std::string> Calls() const override { return onChange.Calls(); }

    DESCRIBE(Slider, FIELDS(value, minValue, maxValue, wholeNumbers, direction, fill, handle, interactable, onChange),
             METHODS(SetValue))

private:
    void OnEnable() override { Show(); }

    void Show();
    int Axis() const { return direction == Direction::Up || direction == Direction::Down ? 1 : 0; }
    bool IsReversed() const { return direction == Direction::Left || direction == Direction::Down; }
};
