#include "platform/ui/widgets/ScrollList.h"

REGISTER(ScrollList)

namespace {

constexpr float kUnitsPerNotch = 120;
/// How quickly, per second, the speed follows the finger, and how quickly it dies away afterwards.
constexpr float kGrip = 20;
constexpr float kFriction = 3;
constexpr float kRestSpeed = 10;

}  // namespace

float ScrollList::Offset() const {
    return Along(content->node->LocalPosition());
}

float ScrollList::MaxOffset() const {
    Rect::UpdateLayout();
    const Vec2 excess = content->Size() - Rect::BoxOf(*node).Size();
    return std::max(0.f, horizontal ? excess.x : excess.y);
}

void ScrollList::ScrollTo(float offset) {
    _speed = 0;
    SetOffset(offset);
}

void ScrollList::CentreOn(const Node& item) {
    Rect::UpdateLayout();
    const Vec2 centre = node->ToLocal(item.ToWorld(Vec3(Rect::BoxOf(item).Centre(), 0)));
    ScrollTo(Offset() + Along(Rect::BoxOf(*node).Centre() - centre));
}

bool ScrollList::TakesDrag(Vec2 direction) const {
    const bool isAlong = (std::abs(direction.x) > std::abs(direction.y)) == horizontal;
    return isAlong || !node->Parent()->GetInParents<ScrollList>();
}

void ScrollList::OnDrag(const PointerEvent& event) {
    const float step = Along(event.DeltaInUnits());
    _draggedThisFrame += step;
    SetOffset(Offset() + step);
}

bool ScrollList::OnWheel(float notches) {
    ScrollTo(Offset() - notches * kUnitsPerNotch);
    return MaxOffset() > 0;
}

void ScrollList::OnLateFrame(const Frame& frame) {
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (frame.realDelta <= 0) return;
    if (_dragging || dragged != 0) {
        _speed = Lerp(_speed, dragged / frame.realDelta, kGrip * frame.realDelta);
        return;
    }
    _speed = std::abs(_speed) < kRestSpeed ? 0 : _speed * std::exp(-kFriction * frame.realDelta);
    // Also at rest, since the content may have become shorter.
    SetOffset(Offset() + _speed * frame.realDelta);
}

void ScrollList::SetOffset(float offset) {
    // A hidden list has no layout; it is brought back within its ends in its first frame.
    if (IsRunning()) offset = std::clamp(offset, 0.f, MaxOffset());
    if (offset != Offset()) content->node->SetLocalPosition(horizontal ? Vec3(-offset, 0, 0) : Vec3(0, offset, 0));
}
