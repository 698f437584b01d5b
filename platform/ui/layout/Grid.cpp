/*
 * Derives one cell size from the width, and uses it both to measure the block of cells and to
 * place them in it.
 */
#include "platform/ui/layout/Grid.h"

REGISTER(Grid)

Vec2 Grid::MeasureCells(const std::vector<Rect*>& cells, float width) const {
    // Rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    const size_t rows = (cells.size() + Columns() - 1) / Columns();
    return Vec2(Columns(), rows) * (CellSize(width) + gap) - gap;
}

void Grid::ArrangeCells(const std::vector<Rect*>& cells, const Box2& area) const {
    const Vec2 size = CellSize(area.Size().x);
    const Box2 block = Aligned(MeasureCells(cells, area.Size().x), area);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Vec2 step = Vec2(i % Columns(), i / Columns()) * (size + gap);
        const Vec2 corner(block.min.x + step.x, block.max.y - step.y - size.y);
        cells[i]->Occupy(cells[i]->margin.Inside({corner, corner + size}));
    }
}

Vec2 Grid::CellSize(float width) const {
    // A width of 320 with 3 columns and a gap of 10 gives 330 / 3 - 10 = 100.
    const float cellWidth = cell.x != 0 ? cell.x : (width + gap.x) / static_cast<float>(Columns()) - gap.x;
    return {cellWidth, cell.y != 0 ? cell.y : cellWidth};
}
