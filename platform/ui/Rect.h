#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/layout/Anchor.h"
#include "platform/ui/layout/Edges.h"

class Layout;

/// Gives a node of an interface its rectangle. A node without one has its parent's.
///
/// Layout puts the node's origin at the pivot, so the node's local position is an offset from where it is anchored.
class Rect : public Component {
public:
    Anchor anchor;
    /// 0 means as large as the content: the layout, text or picture on this node. Where the anchor stretches, it is
    /// added to the stretch.
    Vec2 size;
    /// Kept free between the parent's edges and this.
    Edges margin;
    /// The point it turns and scales about, and that lies on the anchor. The anchor's own centre unless set.
    std::optional<Anchor> pivot;
    /// In a row or column: its share of the room that the others leave.
    float grow = 0;
    /// Placed by its anchor although the parent has a layout.
    bool floating = false;
    /// Treats the top of the advertisement banner as the bottom of the screen.
    bool aboveBanner = false;

    void SetAnchor(const Anchor& value);
    void SetSize(Vec2 value);
    /// Call after writing to the fields. The layout follows at the end of the frame.
    void Invalidate();
    /// Brings the layout of everything active up to date at once, for code that reads sizes right after a change.
    static void UpdateLayout();

    /// As last laid out, in the node's own space.
    const Box2& Box() const { return _box; }
    Vec2 Size() const { return _box.Size(); }
    static Box2 BoxOf(const Node& node);
    /// The upright rectangle round it in the world.
    static Box2 BoundsOf(const Node& node);
    Box2 Bounds() const { return BoundsOf(*node); }

    // For layouts.
    bool FitsContent() const;
    float WantedWidth() const;
    float WantedHeight(float width) const;
    /// Takes this rectangle of the parent's space and lays out the children.
    void Occupy(const Box2& place);

    void OnFieldsChanged() override { Invalidate(); }

    DESCRIBE(Rect, FIELDS(anchor, size, margin, pivot, grow, floating, aboveBanner))

private:
    friend class LayoutSystem;

    void OnEnable() override;
    void OnChildrenChanged() override { Invalidate(); }
    void OnParentChanged() override { OnEnable(); }

    /// The parent's layout, if that is what places this.
    const Layout* PlacingLayout() const;
    Vec2 Pivot() const { return pivot.value_or(anchor).Centre(); }
    Vec2 ContentSize(float width) const;
    Box2 AnchorArea(const Box2& parentBox) const;
    void PlaceByAnchor(const Box2& parentBox);
    static void PlaceAnchoredChildren(const Node& parent, const Box2& box, bool hasLayout);

    Box2 _box;
    bool _stale = false;
};
