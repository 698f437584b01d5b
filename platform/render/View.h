#pragma once

#include <array>

#include "platform/core/Math.h"

/// What one camera sees in one frame.
class View {
public:
    /// `pose` places the camera in the world, without scale.
    View(const Mat4& pose, const Mat4& projection);

    const Mat4& WorldToClip() const { return _worldToClip; }
    Vec3 Right() const { return _pose[0]; }
    Vec3 Up() const { return _pose[1]; }
    Vec3 Forward() const { return _pose[2]; }
    Vec3 Position() const { return _pose[3]; }
    /// The point all sight lines start from; for an orthographic camera a direction (w = 0), as it is infinitely far.
    const Vec4& Eye() const { return _eye; }

    bool Sees(Vec3 centre, float radius) const {
        for (const Vec4& plane : _planes) {
            if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
        }
        return true;
    }

private:
    Mat4 _pose;
    Mat4 _worldToClip;
    Vec4 _eye;
    std::array<Vec4, 6> _planes;
};
