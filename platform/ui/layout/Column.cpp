/*
 * Stacks cells down a column. Measuring and arranging settle each cell's width by the same rule
 * before asking for its height, since the height depends on it. Arranging then shares the height
 * left over among the cells that grow.
 */
#include "platform/ui/layout/Column.h"

REGISTER(Column)

namespace {

float WidthIn(const Rect& cell, float columnWidth) {
    return cell.size.x != 0 || columnWidth <= 0 ? cell.WantedWidth() : columnWidth - cell.margin.Total().x;
}

}  // namespace

Vec2 Column::MeasureCells(const std::vector<Rect*>& cells, float width) const {
    // Starting one gap below zero cancels the gap that the last cell adds.
    Vec2 total(0, -gap.y);
    for (const Rect* cell : cells) {
        const float cellWidth = WidthIn(*cell, width);
        total.x = std::max(total.x, cellWidth + cell->margin.Total().x);
        total.y += cell->WantedHeight(cellWidth) + cell->margin.Total().y + gap.y;
    }
    if (fill) total.y = std::max(total.y, Rect::BoxOf(*node->Parent()).Size().y - padding.Total().y);
    return total;
}

void Column::ArrangeCells(const std::vector<Rect*>& cells, const Box2& area) const {
    std::vector<Vec2> sizes;
    float span = -gap.y;
    float shares = 0;
    for (const Rect* cell : cells) {
        const float width = WidthIn(*cell, area.Size().x);
        // A growing cell starts from nothing, so that spare height alone sets its size; with fill
        // it starts from the height it wants.
        sizes.emplace_back(width, cell->grow > 0 && !fill ? 0 : cell->WantedHeight(width));
        span += sizes.back().y + cell->margin.Total().y + gap.y;
        shares += cell->grow;
    }

    const float spare = shares > 0 ? std::max(0.f, area.Size().y - span) : 0;
    float top = Aligned({0, span + spare}, area).max.y;
    for (size_t place = 0; place < cells.size(); ++place) {
        const size_t i = upward ? cells.size() - 1 - place : place;
        Rect& cell = *cells[i];
        // With 60 spare and two cells that grow by 1 and 2, they gain 20 and 40.
        if (cell.grow > 0) sizes[i].y += spare * cell.grow / shares;
        const float bottom = top - sizes[i].y - cell.margin.Total().y;
        cell.Occupy(Aligned(sizes[i], cell.margin.Inside({{area.min.x, bottom}, {area.max.x, top}})));
        top = bottom - gap.y;
    }
}
