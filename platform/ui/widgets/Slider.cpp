/*
 * Turns a pointer's place on the track into a value, and the value back into anchors for the fill
 * and the handle. Both ways mirror the share for Left and Down, so they must change together.
 */
#include "platform/ui/widgets/Slider.h"

REGISTER(Slider)

void Slider::SetValue(float newValue) {
    if (wholeNumbers) newValue = std::round(newValue);
    // NaN would pass through the clamp, which also needs its ends in order: a range from 5 to 2
    // gives 5.
    value = std::isnan(newValue) ? minValue : std::clamp(newValue, minValue, std::max(minValue, maxValue));
    if (IsRunning()) Show();
}

void Slider::SetMaxValue(float newMax) {
    maxValue = newMax;
    SetValue(value);
}

float Slider::Share() const {
    return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::OnDrag(const PointerEvent& event) {
    const Box2 track = (handle ? handle->margin : Edges{}).Inside(Rect::BoxOf(*node));
    if (track.IsEmpty()) return;
    const float along = ((Vec2(node->ToLocal(Vec3(event.Point(), 0))) - track.min) / track.Size())[Axis()];
    const float before = value;
    SetValue(Lerp(minValue, maxValue, IsReversed() ? 1 - along : along));
    if (value != before) onChange.Invoke(value);
}

void Slider::Show() {
    const float along = IsReversed() ? 1 - Share() : Share();
    if (fill) {
        Anchor filled{Vec2(0), Vec2(1)};
        (IsReversed() ? filled.min : filled.max)[Axis()] = along;
        fill->SetAnchor(filled);
        // An anchor that does not stretch would give the fill the size of its picture.
        fill->node->SetActive(filled.Stretches(Axis()));
    }
    if (handle) {
        Anchor point;
        point.min[Axis()] = point.max[Axis()] = along;
        handle->SetAnchor(point);
    }
}
