#include "platform/physics/RigidBody.h"

REGISTER(RigidBody)

namespace {

/// A bounce lower than this ends the flight.
constexpr float kLowestHop = 0.03f;

}  // namespace

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!std::exchange(_moving, true)) {
        _ground = node->Position().y + restHeight;
        _velocity = Vec3(0);
        _spin = spin;
    }
    _velocity += impulse / mass;
}

void RigidBody::OnFrame(const Frame& frame) {
    if (!_moving || frame.delta == 0) return;
    const Vec3 pull = -kUp * gravity * frame.delta;
    Vec3 position = node->Position() + (_velocity + pull / 2.f) * frame.delta;
    _velocity += pull;
    if (position.y <= _ground && _velocity.y < 0) {
        // Take back the speed gained below the ground, or long frames would keep it hopping.
        const float squaredSpeed = _velocity.y * _velocity.y - 2 * gravity * (_ground - position.y);
        _velocity.y = -std::sqrt(std::max(squaredSpeed, 0.f));
        position.y = _ground;
        Bounce();
    }
    node->SetPosition(position);
    node->Turn(_spin * frame.delta);
}

void RigidBody::Bounce() {
    _velocity *= Vec3(slide, -bounce, slide);
    _spin *= slide;
    _moving = _velocity.y * _velocity.y > 2 * gravity * kLowestHop;
}
