#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

class AudioSource;
class Light;

/// The root of the hub's 3D scene, which shows either the courtyard or the campaign map.
class HubScene : public Component {
public:
    Color ambienceColor;
    Color directionalColor;
    float directionalIntense = 1;
    Asset<AudioClip> hubMusic;
    /// The levels' sun. The hub is lit by its own.
    Handle<Light> directionalLight;
    Handle<AudioSource> musicSource;

    void SetHubAmbience();
    /// The campaign map's table in place of the courtyard, or the other way round.
    void ShowMap(bool shown);

    DESCRIBE(HubScene, FIELDS(ambienceColor, directionalColor, directionalIntense, hubMusic),
             FIELDS(directionalLight, musicSource))

private:
    void OnWake() override;
};
