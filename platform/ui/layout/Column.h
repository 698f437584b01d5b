#pragma once

#include "platform/ui/layout/Layout.h"

/// Lays its children out from the top down. One without a width is as wide as the column; one without a height is as
/// high as its content.
class Column : public Layout {
public:
    /// Lays them out from the bottom up instead.
    bool upward = false;
    /// For a list's content: it is at least as high as its parent, and children that grow do so from their own height.
    bool fill = false;

    Column() { align = {{0.5f, 1}, {0.5f, 1}}; }

    DESCRIBE(Column, BASE(Layout), FIELDS(upward, fill))

private:
    Vec2 MeasureCells(const std::vector<Rect*>& cells, float width) const override;
    void ArrangeCells(const std::vector<Rect*>& cells, const Box2& area) const override;
};
