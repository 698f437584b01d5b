#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

/// The wave of the Slash skill, which hits every enemy it meets.
class SlashSkill : public Component {
public:
    float power = 0;
    Asset<AudioClip> sound;

    DESCRIBE(SlashSkill, FIELDS(power, sound))

private:
    void OnStart() override;
    void OnTriggerEnter(Node& other) override;
};
