/*
 * Derives the clip matrix, the eye and six inward-facing planes from a camera's pose and
 * projection.
 */
#include "platform/render/View.h"

View::View(const Mat4& pose, const Mat4& projection) : _pose(pose), _worldToClip(projection * glm::inverse(pose)) {
    // The last element is 0 in a perspective projection and 1 in an orthographic one.
    const bool orthographic = projection[3][3] != 0;
    _eye = orthographic ? -pose[2] : pose[3];

    const Mat4 rows = glm::transpose(_worldToClip);
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        // With a normal of length 1, the plane gives distances in world units, which Sees compares
        // with a radius.
        _planes[i] = plane / glm::length(Vec3(plane));
    }
}
