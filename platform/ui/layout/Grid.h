#pragma once

#include "platform/ui/layout/Layout.h"

/// Lays its children out in equal cells, row by row from the top left.
class Grid : public Layout {
public:
    int columns = 1;
    /// Without a width the columns share the grid's; without a height the cells are square.
    Vec2 cell;

    Grid() { align = {{0.5f, 1}, {0.5f, 1}}; }

    DESCRIBE(Grid, BASE(Layout), FIELDS(columns, cell))

private:
    Vec2 MeasureCells(const std::vector<Rect*>& cells, float width) const override;
    void ArrangeCells(const std::vector<Rect*>& cells, const Box2& area) const override;

    size_t Columns() const { return std::max(columns, 1); }
    Vec2 CellSize(float width) const;
};
