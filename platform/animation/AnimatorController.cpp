/*
 * Reads a controller from data, either in place or from the file it names. Parameters come first,
 * then the layers with their states, whose references to parameters are turned from names into
 * indices. Animators keep their own values under the same indices, so the order of `parameters`
 * must not change after loading.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

std::shared_ptr<AnimatorController> AnimatorController::Load(const Data& source) {
    const Data data = AnimationClip::Resolve(source);
    data.AllowKeys({"parameters", "layers"});
    auto controller = std::make_shared<AnimatorController>();
    for (const auto& [name, initial] : data["parameters"].Entries()) {
        controller->parameters.push_back({name.Text(), initial.Float()});
    }
    // ReadParameterName searches the parameters added above, so the layers have to come second.
    for (const Data& layer : data.Require("layers").Items()) controller->layers.push_back(controller->ReadLayer(layer));
    return controller;
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? std::nullopt : std::optional<size_t>(found - parameters.begin());
}

AnimatorController::Layer AnimatorController::ReadLayer(const Data& data) const {
    data.AllowKeys({"weight", "fade", "states"});
    Layer layer;
    if (data["weight"]) layer.weight = Clamp01(data["weight"].Float());
    if (data["fade"]) layer.fade = data["fade"].Float();
    for (const auto& [name, state] : data.Require("states").Entries()) layer.states.push_back(ReadState(name, state));
    return layer;
}

AnimatorController::State AnimatorController::ReadState(const Data& name, const Data& data) const {
    data.AllowKeys({"clip", "trigger", "while", "speed", "rate", "hold"});
    // The trigger alone decides whether a state is a resting one, and a condition is read only for
    // resting states.
    if (data["trigger"] && data["while"]) name.Fail("expected either a trigger or a condition, found both");
    // A state without a trigger gets an empty one, by which Animator knows a resting state. A
    // missing rate is 1, so that `speed` alone sets the pace.
    return {.name = name.Text(),
            .clip = Asset<AnimationClip>(data["clip"]),
            .trigger = data["trigger"] ? data["trigger"].Text() : "",
            .condition = ReadParameterName(data["while"]),
            .speed = ReadParameterName(data["speed"]),
            .rate = data["rate"] ? data["rate"].Float() : 1,
            .hold = data["hold"] && data["hold"].Bool()};
}

std::optional<size_t> AnimatorController::ReadParameterName(const Data& name) const {
    // A missing key is allowed and means no condition or no factor.
    if (!name) return std::nullopt;
    const std::optional<size_t> parameter = FindParameter(name.Text());
    if (!parameter) name.Expected("one of the controller's parameters");
    return parameter;
}
