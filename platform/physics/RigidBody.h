#pragma once

#include "platform/scene/Component.h"

/// A tossed thing. It flies, tumbles, bounces on level ground at the height it was thrown from, and comes to rest.
/// Disabling it leaves the node where it is.
class RigidBody : public Component {
public:
    float mass = 1;
    float gravity = 9.81f;
    /// The share of its speed that it keeps at a bounce: upward, and along the ground.
    float bounce = 0.45f;
    float slide = 0.6f;
    /// Degrees per second about its own axes. Bounces slow it as they slow the slide.
    Vec3 spin{0};
    /// How far above the starting height it comes to lie.
    float restHeight = 0;

    /// In the world's axes. The first impulse, or the first after coming to rest, fixes the ground.
    void AddImpulse(Vec3 impulse);
    bool IsMoving() const { return _moving; }

    DESCRIBE(RigidBody, FIELDS(mass, gravity, bounce, slide, spin, restHeight), STATE(_velocity), METHODS(AddImpulse))

private:
    void OnFrame(const Frame& frame) override;
    void Bounce();

    Vec3 _velocity{0};
    Vec3 _spin{0};
    float _ground = 0;
    bool _moving = false;
};
