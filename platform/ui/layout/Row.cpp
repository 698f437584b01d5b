/*
 * Lays cells side by side: Widths settles how wide each one is, and Span adds them up with margins
 * and gaps. Both measuring and arranging go through these two, so cells grow and give way by the
 * same rules in each.
 */
#include "platform/ui/layout/Row.h"

REGISTER(Row)

Vec2 Row::MeasureCells(const std::vector<Rect*>& cells, float width) const {
    const std::vector<float> widths = Widths(cells, width);
    float height = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        height = std::max(height, cells[i]->WantedHeight(widths[i]) + cells[i]->margin.Total().y);
    }
    return {Span(cells, widths), height};
}

void Row::ArrangeCells(const std::vector<Rect*>& cells, const Box2& area) const {
    const std::vector<float> widths = Widths(cells, area.Size().x);
    float left = Aligned({Span(cells, widths), 0}, area).min.x;
    for (size_t i = 0; i < cells.size(); ++i) {
        Rect& cell = *cells[i];
        const float right = left + widths[i] + cell.margin.Total().x;
        const Box2 slot = cell.margin.Inside({{left, area.min.y}, {right, area.max.y}});
        cell.Occupy(Aligned({widths[i], cell.size.y != 0 ? cell.size.y : slot.Size().y}, slot));
        left = right + gap.x;
    }
}

std::vector<float> Row::Widths(const std::vector<Rect*>& cells, float width) const {
    std::vector<float> widths;
    float shares = 0;
    float yielding = 0;
    for (const Rect* cell : cells) {
        // A growing cell starts at 0 only when the width is known; otherwise there is nothing to
        // share out, and it counts with the width it wants.
        widths.push_back(cell->grow > 0 && width > 0 ? 0 : cell->WantedWidth());
        shares += cell->grow;
        if (cell->size.x == 0) yielding += widths.back();
    }
    if (width <= 0) return widths;

    const float spare = width - Span(cells, widths);
    for (size_t i = 0; i < cells.size(); ++i) {
        // In a width of 320 with gaps of 10, a fixed cell of 100 and two that grow by 1 and 3, 200
        // is spare and they get 50 and 150.
        if (spare > 0 && shares > 0) widths[i] += spare * cells[i]->grow / shares;
        // Cells without a width of their own shrink by one factor: 50 too little over 200 yielding
        // leaves 0.75 of each.
        if (spare < 0 && yielding > 0 && cells[i]->size.x == 0) widths[i] *= Clamp01(1 + spare / yielding);
    }
    return widths;
}

float Row::Span(const std::vector<Rect*>& cells, const std::vector<float>& widths) const {
    float span = -gap.x;
    for (size_t i = 0; i < cells.size(); ++i) span += widths[i] + cells[i]->margin.Total().x + gap.x;
    return span;
}
