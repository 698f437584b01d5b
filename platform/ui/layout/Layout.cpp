/*
 * Gathers the cells, takes off the padding and aligns blocks for the layouts, which do the
 * measuring and arranging themselves.
 */
#include "platform/ui/layout/Layout.h"

REGISTER(Layout)

Vec2 Layout::Measure(float width) const {
    const std::vector<Rect*> cells = Cells();
    // Layouts take one gap off their totals, so without cells the result could fall below zero.
    if (cells.empty()) return padding.Total();
    return MeasureCells(cells, std::max(0.f, width - padding.Total().x)) + padding.Total();
}

void Layout::OnFieldsChanged() {
    if (Rect* rect = node->Get<Rect>()) rect->Invalidate();
}

void Layout::OnCheck(Problems& problems) const {
    if (!node->Get<Rect>()) problems.emplace_back("a layout needs a Rect on its node");
}

Box2 Layout::Aligned(Vec2 size, const Box2& area) const {
    // With 60 to spare and a centre of 0.5 the corner moves by 30; a size larger than the area
    // moves it the other way.
    const Vec2 corner = area.min + (area.Size() - size) * align.Centre();
    return {corner, corner + size};
}

std::vector<Rect*> Layout::Cells() const {
    std::vector<Rect*> cells;
    for (const Node* child : node->Children()) {
        Rect* rect = child->IsActiveSelf() ? child->Get<Rect>() : nullptr;
        if (rect && !rect->floating) cells.push_back(rect);
    }
    return cells;
}
