#pragma once

#include "platform/ui/layout/Layout.h"

/// Lays its children out from left to right. One without a height is as high as the row; those without a width are as
/// wide as their content, and give way when the row is too narrow.
class Row : public Layout {
public:
    DESCRIBE(Row, BASE(Layout))

private:
    Vec2 MeasureCells(const std::vector<Rect*>& cells, float width) const override;
    void ArrangeCells(const std::vector<Rect*>& cells, const Box2& area) const override;

    /// Without margins. `width` is 0 for as much as they want.
    std::vector<float> Widths(const std::vector<Rect*>& cells, float width) const;
    float Span(const std::vector<Rect*>& cells, const std::vector<float>& widths) const;
};
