/*
 * Runs every layer of the controller as its own small state machine and blends the results into
 * one pose. In a frame each layer first picks its state, then shifts its fade, then moves the
 * playheads of all its visits and blends their clips. The next layer blends on top of that, and
 * the pose is written once at the end. Setters only store a value, a weight or a wanted state and
 * wake the player, so their effect shows with the next Advance. Prepare fills the parameters and
 * layers on first use, which lets setters run before the component is enabled.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

REGISTER(Animator)

void Animator::SetFloat(const std::string& name, float value) {
    // An unchanged value does not wake an animator that has come to rest, so this may be called
    // every frame.
    if (std::exchange(Parameter(name), value) != value) KeepMoving();
}

void Animator::SetTrigger(const std::string& name) {
    Prepare();
    bool known = false;
    for (Layer& layer : _layers) {
        const auto state = std::ranges::find(layer.authored->states, name, &State::trigger);
        if (state == layer.authored->states.end()) continue;
        // Only the first state with this trigger starts in a layer. A later trigger replaces one
        // that is still waiting, as there is one slot and no queue.
        layer.triggered = &*state;
        known = true;
    }
    // An unknown trigger is only logged, while an unknown parameter or layer throws.
    if (!known) Log::Error("'{}' has no animator trigger '{}'", node->Path(), name);
    KeepMoving();
}

void Animator::SetLayerWeight(int layer, float weight) {
    LayerAt(layer).weight = Clamp01(weight);
    KeepMoving();
}

std::string Animator::StateName(int layer) {
    const std::vector<Visit>& visits = LayerAt(layer).visits;
    return !visits.empty() && visits.back().state ? visits.back().state->name : "";
}

void Animator::OnCheck(Problems& problems) const {
    // Starts with all of the figure's own clips. Those left after the walk over the states belong
    // to no state.
    auto unused = clips;
    for (const AnimatorController::Layer& layer : controller->layers) {
        for (const State& state : layer.states) {
            if (ClipOf(state)) ClipOf(state)->Check(*node);
            unused.erase(state.name);
        }
    }
    for (const auto& [name, clip] : unused) problems.push_back(fmt::format("the controller has no state '{}'", name));
    for (const auto& [name, value] : parameters) {
        if (!controller->FindParameter(name))
            problems.push_back(fmt::format("the controller has no parameter '{}'", name));
    }
}

void Animator::OnEnable() {
    Prepare();
    KeepMoving();
}

// The layers themselves stay, and with them the weights and parameters. With no visits left, the
// next enabling enters a state at once instead of fading.
void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    for (Layer& layer : _layers) {
        layer.triggered = nullptr;
        layer.visits.clear();
    }
}

void Animator::Advance(float seconds, std::vector<const Call*>& due) {
    for (Layer& layer : _layers) {
        // This has to come before Fade, which relies on the layer having at least one visit.
        ChooseState(layer);
        Fade(layer, seconds);
        for (Visit& visit : layer.visits) {
            const size_t dueBefore = due.size();
            visit.playhead.Advance(seconds * SpeedOf(visit.state), due);
            // A state that was left still moves while it fades, but calls nobody.
            if (&visit != &layer.visits.back()) due.resize(dueBefore);
            // The shares of a layer's visits add up to 1, so its clips together weigh
            // `shownWeight`. A visit without a clip adds nothing, and what lies below shows
            // through by its share.
            const float weight = visit.share * layer.shownWeight;
            if (visit.playhead.bound && weight > 0) visit.playhead.bound->Blend(visit.playhead.time, weight);
        }
        // Apply resets the ground by itself, so the last layer does not need this.
        if (&layer != &_layers.back()) _pose.EndLayer();
    }
    _pose.Apply();
}

// A looping clip never finishes and so keeps the animator moving. The size is tested first because
// IsDueToRest reads the last visit.
bool Animator::IsSettled() const {
    return std::ranges::all_of(_layers, [this](const Layer& layer) {
        return layer.visits.size() == 1 && layer.visits.back().playhead.finished && !layer.triggered &&
               layer.shownWeight == layer.weight && !IsDueToRest(layer);
    });
}

void Animator::Prepare() {
    if (!_layers.empty()) return;
    _parameters.clear();
    for (const auto& parameter : controller->parameters) _parameters.push_back(parameter.initial);
    for (const auto& layer : controller->layers) _layers.push_back({&layer, layer.weight, layer.weight});
    for (const auto& [name, value] : parameters) {
        // Names that the controller lacks are passed over here; OnCheck reports them.
        if (const auto index = controller->FindParameter(name)) _parameters[*index] = value;
    }
}

float& Animator::Parameter(const std::string& name) {
    Prepare();
    const std::optional<size_t> index = controller->FindParameter(name);
    if (!index) throw std::logic_error(fmt::format("'{}' has no animator parameter '{}'", node->Path(), name));
    return _parameters[*index];
}

Animator::Layer& Animator::LayerAt(int index) {
    Prepare();
    if (index < 0 || index >= std::ssize(_layers)) {
        throw std::logic_error(fmt::format("'{}' has no animator layer {}", node->Path(), index));
    }
    return _layers[index];
}

const Asset<AnimationClip>& Animator::ClipOf(const State& state) const {
    const auto own = clips.find(state.name);
    return own == clips.end() ? state.clip : own->second;
}

float Animator::SpeedOf(const State* state) const {
    // A rate of 2 with a parameter of 0.5 plays at normal speed. A product of 0 or less makes the
    // playhead stand still, as it ignores such steps.
    return state ? state->rate * (state->speed ? _parameters[*state->speed] : 1) : 0;
}

const Animator::State* Animator::RestingState(const Layer& layer) const {
    const State* resting = nullptr;
    for (const State& state : layer.authored->states) {
        // The search goes on after a match, so the last fitting state wins. General states belong
        // first and more special ones after them.
        if (state.trigger.empty() && (!state.condition || _parameters[*state.condition] != 0)) resting = &state;
    }
    return resting;
}

bool Animator::IsDueToRest(const Layer& layer) const {
    const Visit& current = layer.visits.back();
    // A triggered state plays to its end whatever the parameters say. A resting state gives way as
    // soon as another one is chosen.
    if (current.IsTriggered()) return current.playhead.finished && !current.state->hold;
    return current.state != RestingState(layer);
}

void Animator::ChooseState(Layer& layer) {
    // While the current triggered state has its first event ahead, the request stays in
    // `triggered` and is tried again in the next frame.
    if (layer.triggered && (layer.visits.empty() || !layer.visits.back().IsBeforeFirstEvent())) {
        Enter(layer, std::exchange(layer.triggered, nullptr));
    } else if (layer.visits.empty() || IsDueToRest(layer)) {
        Enter(layer, RestingState(layer));
    }
}

void Animator::Enter(Layer& layer, const State* state) {
    const Pose::BoundClip* bound = state && ClipOf(*state) ? &_pose.Bind(ClipOf(*state), *node) : nullptr;
    if (layer.visits.empty()) layer.shownWeight = layer.weight;
    // The first visit has nothing to fade from. With 0 left, Fade gives it the full share in the
    // same frame.
    layer.fadeLeft = layer.visits.empty() ? 0 : layer.authored->fade;
    layer.visits.push_back({state, {bound}, 0});
}

void Animator::Fade(Layer& layer, float seconds) {
    const float weightStep = layer.authored->fade > 0 ? seconds / layer.authored->fade : 1;
    layer.shownWeight = std::clamp(layer.weight, layer.shownWeight - weightStep, layer.shownWeight + weightStep);

    // Taking the step relative to the time left makes the fade linear. With 0.12 left and steps of
    // 0.03 the gain is 1/4, then 1/3, and the new share goes from 0.25 to 0.25 * 2/3 + 1/3 = 0.5.
    // At the end the gain is exactly 1 and the older visits are dropped.
    const float gain = layer.fadeLeft > seconds ? seconds / layer.fadeLeft : 1;
    layer.fadeLeft = std::max(layer.fadeLeft - seconds, 0.f);
    if (gain == 1) layer.visits.erase(layer.visits.begin(), layer.visits.end() - 1);
    for (Visit& visit : layer.visits) visit.share *= 1 - gain;
    layer.visits.back().share += gain;
}

bool Animator::Visit::IsBeforeFirstEvent() const {
    // A visit without a clip counts as finished, so `bound` is not touched for it. A clip without
    // events holds no trigger back.
    return IsTriggered() && !playhead.finished && playhead.eventsPassed == 0 && !playhead.bound->clip->events.empty();
}
