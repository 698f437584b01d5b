#pragma once

#include <map>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipPlayer.h"

/// Chooses and blends clips by parameters and triggers, as its controller says. Parameters and weights may be set at
/// any time and are kept; switching it off forgets the states and the triggers.
class Animator : public ClipPlayer {
public:
    Asset<AnimatorController> controller;
    /// This figure's own clips for some of the controller's states, by the state's name.
    std::map<std::string, Asset<AnimationClip>> clips;
    /// Starting values in place of the controller's.
    std::map<std::string, float> parameters;

    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Starts the states that name the trigger. It waits for a triggered state to get past its first event.
    void SetTrigger(const std::string& name);
    /// The pose follows within the layer's fade time. A layer runs and fires its events at any weight.
    void SetLayerWeight(int layer, float weight);
    /// Empty when the layer is in no state.
    std::string StateName(int layer);

    void OnCheck(Problems& problems) const override;

    DESCRIBE(Animator, BASE(ClipPlayer), FIELDS(controller, clips, parameters),
             METHODS(SetFloat, SetBool, SetTrigger, SetLayerWeight, StateName))

private:
    using State = AnimatorController::State;

    /// One stay in a state, or in none.
    struct Visit {
        const State* state;
        Playhead playhead;
        float share;

        bool IsTriggered() const { return state && !state->trigger.empty(); }
        bool IsBeforeFirstEvent() const;
    };

    struct Layer {
        const AnimatorController::Layer* authored;
        float weight;
        float shownWeight;
        const State* triggered = nullptr;
        /// The current one last, after those that are fading out.
        std::vector<Visit> visits;
        float fadeLeft = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds, std::vector<const Call*>& due) override;
    bool IsSettled() const override;

    void Prepare();
    float& Parameter(const std::string& name);
    Layer& LayerAt(int index);
    const Asset<AnimationClip>& ClipOf(const State& state) const;
    float SpeedOf(const State* state) const;
    const State* RestingState(const Layer& layer) const;
    bool IsDueToRest(const Layer& layer) const;
    void ChooseState(Layer& layer);
    void Enter(Layer& layer, const State* state);
    static void Fade(Layer& layer, float seconds);

    std::vector<float> _parameters;
    std::vector<Layer> _layers;
};
