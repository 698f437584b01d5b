/*
 * Takes a snapshot of the nodes on the screen canvases and works out where a finger could touch
 * one, now or after scrolling. The constructor lists nodes from back to front, so whatever follows
 * an item in the vector lies above it, and the queries search that tail. They find it from the
 * item's own address, so an item passed in has to be an element of Items() and not a copy. Once
 * the scene changes, a new survey is needed.
 */
#include "tools/playtest/ScreenSurvey.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/pointer/PointerRouter.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/widgets/ScrollList.h"

namespace {

/// The first point of a box for which `isFree` holds, trying its middle first and its edges last.
template <class Predicate>
std::optional<Vec2> FindPoint(const Box2& box, Predicate isFree) {
    // The 25 points are tried row by row, the middle row first: (0.5, 0.5), then (0.25, 0.5). The
    // outermost stop 4% short of the edge.
    constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    if (box.IsEmpty()) return std::nullopt;
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = box.min + box.Size() * Vec2(x, y);
            if (isFree(point)) return point;
        }
    }
    return std::nullopt;
}

/// How far a point of the content moves when the list brings it as near to its middle as it can.
Vec2 ShiftToCentre(const ScrollList& list, Vec2 point) {
    // The way content travels as the offset grows: left or up. For a horizontal list centred on x
    // = 300 and a point at 800, wanted is 500; with the offset at 0 and a maximum of 400 the shift
    // is (-400, 0).
    const Vec2 forward = list.horizontal ? Vec2(-1, 0) : Vec2(0, 1);
    const float wanted = glm::dot(Rect::BoundsOf(*list.node).Centre() - point, forward);
    return forward * (std::clamp(list.Offset() + wanted, 0.f, list.MaxOffset()) - list.Offset());
}

}  // namespace

const Label* ScreenSurvey::Item::Text() const {
    const Label* label = node->Get<Label>();
    return label && label->IsRunning() && label->color.a > 0 && !label->text.empty() ? label : nullptr;
}

std::optional<Box2> ScreenSurvey::Item::Ink() const {
    const Label* label = Text();
    const std::optional<Box2> ink = label ? label->LayoutIn(placement.box.Size()).Ink() : std::nullopt;
    if (!ink) return std::nullopt;
    // The ink is measured from the middle of the box, so the middle is added before the matrix is
    // applied.
    const Vec2 centre = placement.box.Centre();
    return Placement::BoundsOf({ink->min + centre, ink->max + centre}, placement.matrix);
}

ScreenSurvey::ScreenSurvey() {
    const auto add = [&](Node& node, const Placement& placement) {
        _items.push_back({&node, placement, PointerRouter::Covers(node, placement)});
    };
    Canvas::ForEachNodeOnScreen(add, Canvas::Clipped::Visit);
}

std::optional<Vec2> ScreenSurvey::TouchPoint(const Item& item) const {
    return FindPoint(item.placement.VisibleBounds().Intersection(Canvas::ScreenBox()), [&](Vec2 point) {
        return std::ranges::none_of(Above(item), [&](const Item& over) {
            return over.covers && over.placement.VisibleBounds().Contains(point);
        });
    });
}

bool ScreenSurvey::IsReachableByScrolling(const Item& item) const {
    const std::vector<ScrollList*> lists = ListsAround(*item.node);
    if (lists.empty()) return false;
    const Box2 bounds = item.placement.Bounds();
    Vec2 shift(0);
    // From the innermost list out, since each outer list has to centre the point where the inner
    // ones have already put it.
    for (const ScrollList* list : lists) shift += ShiftToCentre(*list, bounds.Centre() + shift);

    const Node& outermost = *lists.back()->node;
    const Box2 view = Rect::BoundsOf(outermost).Intersection(Canvas::ScreenBox());
    const auto isFree = [&](Vec2 point) {
        return std::ranges::none_of(Above(item), [&](const Item& over) {
            if (!over.covers) return false;
            // What is clipped inside the outermost list is taken to move with the item, so it is
            // tested where it stands before scrolling, at point - shift; the rest stays put.
            const bool scrollsAlong = over.placement.clip && over.node->IsInside(outermost);
            return scrollsAlong ? over.placement.Bounds().Contains(point - shift)
                                : over.placement.VisibleBounds().Contains(point);
        });
    };
    return FindPoint(view.Intersection({bounds.min + shift, bounds.max + shift}), isFree).has_value();
}

bool ScreenSurvey::IsBehindPicture(const Item& item, Vec2 point, float opacity) const {
    return std::ranges::any_of(Above(item), [&](const Item& over) {
        const Image* image = over.covers ? over.node->Get<Image>() : nullptr;
        return image && image->blocksPointer && image->color.a * over.placement.alpha >= opacity &&
               over.placement.VisibleBounds().Contains(point);
    });
}

std::vector<ScrollList*> ScreenSurvey::ListsAround(const Node& node) {
    std::vector<ScrollList*> lists;
    for (const Node* inner = &node; inner->Parent() && !inner->Get<Canvas>(); inner = inner->Parent()) {
        ScrollList* list = inner->Parent()->Get<ScrollList>();
        // A node beside the content, such as a scroll bar, does not move with the list.
        if (list && list->IsRunning() && node.IsInside(*list->content->node)) lists.push_back(list);
    }
    return lists;
}
