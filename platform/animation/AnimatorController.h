#pragma once

#include "platform/animation/AnimationClip.h"

/// The parameters, layers and states that animators share. It is a file below data/animations, or written in place.
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        float initial;
    };

    struct State {
        std::string name;
        /// Without one the layers below show through.
        Asset<AnimationClip> clip;
        /// The trigger that starts it. A state without one is a resting state.
        std::string trigger;
        /// The parameter that must not be 0 for a resting state to be chosen.
        std::optional<size_t> condition;
        /// The parameter that multiplies `rate`.
        std::optional<size_t> speed;
        float rate = 1;
        /// A triggered state keeps its last pose until the next trigger.
        bool hold = false;
    };

    struct Layer {
        float weight = 1;
        /// The seconds that a change of state or of weight takes.
        float fade = 0.12f;
        std::vector<State> states;
    };

    static std::shared_ptr<AnimatorController> Load(const Data& source);

    std::optional<size_t> FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

private:
    Layer ReadLayer(const Data& data) const;
    State ReadState(const Data& name, const Data& data) const;
    std::optional<size_t> ReadParameterName(const Data& name) const;
};
