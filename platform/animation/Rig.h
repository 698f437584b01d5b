#pragma once

#include "platform/animation/Animator.h"

/// Holds limbs in a pose over whatever else they do, as an arm that carries a torch: one layer of an animator.
class Rig : public Component {
public:
    Handle<Animator> animator;
    int layer = 1;

    void SetWeight(float weight) { animator->SetLayerWeight(layer, weight); }

    void OnCheck(Problems& problems) const override;

    DESCRIBE(Rig, FIELDS(animator, layer), METHODS(SetWeight))
};
