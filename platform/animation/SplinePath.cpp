/*
 * Builds the spline when it is first asked for and keeps it until OnFieldsChanged.
 */
#include "platform/animation/SplinePath.h"

REGISTER(SplinePath)

void SplinePath::OnCheck(Problems& problems) const {
    if (Length() == 0) problems.emplace_back("a path needs two different points");
}

const Spline& SplinePath::Line() const {
    if (!_line) _line.emplace(points, closed);
    return *_line;
}
