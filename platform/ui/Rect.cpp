/*
 * Lays out rectangles in two directions. A change climbs through the layouts that place the
 * changed rectangle and queues the one at the top; placing then runs down from parent to child.
 * Occupy is where placing by a layout and placing by an anchor meet, and it carries on to the
 * children.
 */
#include "platform/ui/Rect.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutSystem.h"

REGISTER(Rect)

namespace {

/// The screen in a node's space. Offsets and scales do not count, so that an animation cannot disturb the layout.
Box2 ScreenSeenFrom(const Node* node) {
    Box2 screen = Canvas::ScreenBox();
    // Origins are taken off up to the root: a left edge at -100 under origins of 10 and 30 becomes
    // -140.
    for (; node; node = node->Parent()) screen = {screen.min - node->Origin(), screen.max - node->Origin()};
    return screen;
}

const Layout* LayoutOn(const Node& node) {
    const Layout* layout = node.Get<Layout>();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

}  // namespace

void Rect::SetAnchor(const Anchor& value) {
    // The exchange stores the value and returns the old one, so setting an equal anchor causes no
    // layout.
    if (std::exchange(anchor, value) != value) Invalidate();
}

void Rect::SetSize(Vec2 value) {
    if (std::exchange(size, value) != value) Invalidate();
}

void Rect::Invalidate() {
    // A rectangle already marked has passed its change on, so repeated changes cost nothing more.
    if (!IsRunning() || std::exchange(_stale, true)) return;
    // What a layout places cannot be laid out alone, as its new size may move its siblings.
    if (const Layout* layout = PlacingLayout()) return layout->node->Get<Rect>()->Invalidate();
    Scene::Current().System<LayoutSystem>().Enqueue(*this);
}

void Rect::UpdateLayout() {
    Scene::Current().System<LayoutSystem>().Update();
}

Box2 Rect::BoxOf(const Node& node) {
    const Rect* nearest = node.GetInParents<Rect>();
    return nearest ? nearest->_box : Canvas::ScreenBox();
}

Box2 Rect::BoundsOf(const Node& node) {
    return Placement::BoundsOf(BoxOf(node), node.WorldMatrix());
}

bool Rect::FitsContent() const {
    if (size.x != 0 && size.y != 0) return false;
    // An axis of 0 depends on the content unless the anchor stretches it. Under a placing layout
    // the anchor has no say, so a single 0 is enough.
    return (size.x == 0 && !anchor.Stretches(0)) || (size.y == 0 && !anchor.Stretches(1)) || PlacingLayout();
}

float Rect::WantedWidth() const {
    return size.x != 0 ? size.x : ContentSize(0).x;
}

float Rect::WantedHeight(float width) const {
    return size.y != 0 ? size.y : ContentSize(width).y;
}

void Rect::Occupy(const Box2& place) {
    const Vec2 extent = glm::max(place.Size(), 0.f);
    // The box is kept relative to the pivot: a place from 10 to 110 with the pivot at 0.25 gives
    // an origin of 35 and a box from -25 to 75.
    const Vec2 origin = place.min + extent * Pivot();
    const Box2 box{-extent * Pivot(), extent * (1.f - Pivot())};
    // Both are compared, since a rectangle that only moved has the same box but another origin.
    // Returning here spares the whole subtree.
    if (!_stale && box == _box && origin == node->Origin()) return;

    _stale = false;
    _box = box;
    node->SetOrigin(origin);
    const Layout* layout = LayoutOn(*node);
    if (layout) layout->Arrange(_box);
    PlaceAnchoredChildren(*node, _box, layout != nullptr);
}

void Rect::OnEnable() {
    // A mark left from before would make Invalidate return without queuing anything.
    _stale = false;
    Invalidate();
}

const Layout* Rect::PlacingLayout() const {
    const Node* parent = node->Parent();
    const Layout* layout = parent && !floating ? LayoutOn(*parent) : nullptr;
    // The parent needs a Rect too, for that is what Invalidate passes the change to.
    return layout && parent->Get<Rect>() ? layout : nullptr;
}

Vec2 Rect::ContentSize(float width) const {
    if (const Layout* layout = LayoutOn(*node)) return layout->Measure(width);
    const Graphic* graphic = node->Get<Graphic>();
    return graphic ? graphic->PreferredSize(width) : Vec2(0);
}

Box2 Rect::AnchorArea(const Box2& parentBox) const {
    Box2 area = anchor.toScreen ? ScreenSeenFrom(node->Parent()) : parentBox;
    // The maximum only ever raises the bottom edge, so an area already above the banner stays as
    // it is.
    if (aboveBanner) area.min.y = std::max(area.min.y, ScreenSeenFrom(node->Parent()).min.y + Screen::BottomInset());
    area = margin.Inside(area);
    return {area.min + area.Size() * anchor.min, area.min + area.Size() * anchor.max};
}

void Rect::PlaceByAnchor(const Box2& parentBox) {
    const Box2 area = AnchorArea(parentBox);
    // Along a stretched axis the size is added: a stretch of 300 with a size of -20 gives 280.
    Vec2 extent = area.Size() + size;
    if (!anchor.Stretches(0)) extent.x = WantedWidth();
    // The width must be settled first, because the height of wrapped text depends on it.
    if (!anchor.Stretches(1)) extent.y = WantedHeight(extent.x);
    // An anchor at a single point leaves no area: at 50, an extent of 100 with a centred pivot
    // starts at 0.
    const Vec2 corner = area.min + (area.Size() - extent) * Pivot();
    Occupy({corner, corner + extent});
}

void Rect::PlaceAnchoredChildren(const Node& parent, const Box2& box, bool hasLayout) {
    for (const Node* child : parent.Children()) {
        if (!child->IsActiveSelf()) continue;
        Rect* rect = child->Get<Rect>();
        if (!rect) {
            // A layout does not reach through a node without a Rect, so the children below it go
            // by their anchors, in the same box.
            PlaceAnchoredChildren(*child, box, false);
        } else if (!hasLayout || rect->floating) {
            rect->PlaceByAnchor(box);
        }
    }
}
