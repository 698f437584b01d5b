#pragma once

#include "platform/animation/ClipPlayer.h"

/// Plays one clip at a time on its node and the nodes below. A clip leaves its last pose behind.
class Animation : public ClipPlayer {
public:
    struct NamedClip {
        std::string name;
        Asset<AnimationClip> clip;
        float speed = 1;
    };
    /// In data a map, whose order is kept.
    struct Clips : std::vector<NamedClip> {};

    /// The default clip. Without it, the first of `clips` is.
    Asset<AnimationClip> clip;
    Clips clips;
    /// Plays the default clip whenever the node is switched on.
    bool playOnActivation = false;
    float speed = 1;

    /// Starts a clip, the default one if none is named, and shows its first pose at once. A loop that is running
    /// goes on undisturbed. On an inactive node a loop waits for the activation and any other clip is dropped.
    void Play(const Data& name = {});
    /// Takes a running clip back to its first pose.
    void Stop();
    bool IsPlaying() const { return !_playhead.finished; }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && _current && _current->name == name; }
    /// The speed of one of `clips`, on top of `speed`.
    void SetSpeed(const std::string& name, float clipSpeed);

    void OnCheck(Problems& problems) const override;

    DESCRIBE(Animation, BASE(ClipPlayer), FIELDS(clip, clips, playOnActivation, speed), METHODS(Play, Stop, SetSpeed))

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds, std::vector<const Call*>& due) override;
    bool IsSettled() const override { return !IsPlaying(); }

    NamedClip* Find(std::string_view name);
    void Interrupt();

    Playhead _playhead;
    /// Nothing while `clip` plays.
    const NamedClip* _current = nullptr;
    /// The clip to start at the next activation.
    std::optional<Data> _waiting;
};

template <>
struct Codec<Animation::Clips> {
    static void Read(Animation::Clips& clips, const Data& data, Node*);
    static Data Write(const Animation::Clips& clips);
};
