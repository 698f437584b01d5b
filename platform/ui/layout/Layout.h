#pragma once

#include <vector>

#include "platform/ui/Rect.h"

/// Places the active children that have a Rect, in their order and whatever their anchors. Its own node needs a Rect.
class Layout : public Component {
public:
    Edges padding;
    /// Between neighbours, across and down.
    Vec2 gap;
    /// Where the children gather when there is room to spare.
    Anchor align;

    /// The size that the children need within `width`, or with any width when that is 0.
    Vec2 Measure(float width) const;
    void Arrange(const Box2& box) const { ArrangeCells(Cells(), padding.Inside(box)); }

    void OnFieldsChanged() override;
    void OnCheck(Problems& problems) const override;

    DESCRIBE(Layout, FIELDS(padding, gap, align))

protected:
    virtual Vec2 MeasureCells(const std::vector<Rect*>& cells, float width) const = 0;
    virtual void ArrangeCells(const std::vector<Rect*>& cells, const Box2& area) const = 0;

    /// The place of something of that size, aligned within `area`.
    Box2 Aligned(Vec2 size, const Box2& area) const;

private:
    std::vector<Rect*> Cells() const;
};
