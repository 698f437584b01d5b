/*
 * Advances one number, the distance travelled, and derives the whole pose from it in TakePose.
 */
#include "platform/animation/SplineFollower.h"

REGISTER(SplineFollower)

namespace {

/// The heading is taken over this stretch before and behind, which hides the corners between the path's samples.
constexpr float kHeadingStretch = 0.15f;

}  // namespace

void SplineFollower::SetPath(SplinePath* newPath) {
    path = newPath;
    _distance = 0;
    _arrived = false;
    if (!path) return;
    TakePose();
    onDepart.Invoke();
}

void SplineFollower::OnFrame(const Frame& frame) {
    if (!path || _arrived) return;
    _distance += speed * (realTime ? frame.realDelta : frame.delta);
    // Keeps the overshoot: 10.5 on a path of 10 becomes 0.5. The result stays below the length, so
    // a loop does not arrive. A length of 0 is left out because fmod would give NaN.
    if (loop && path->Length() > 0) _distance = std::fmod(_distance, path->Length());
    _arrived = _distance >= path->Length();
    _distance = std::min(_distance, path->Length());
    TakePose();
    if (_arrived) onArrive.Invoke();
}

void SplineFollower::TakePose() {
    const Vec3 heading = path->PointAt(_distance + kHeadingStretch) - path->PointAt(_distance - kHeadingStretch);
    node->SetPosition(path->PointAt(_distance));
    node->SetRotation(LookRotation(heading, path->node->Up()));
}
