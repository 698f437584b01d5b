#pragma once

#include "level/weather/Shower.h"

class AudioSource;
class Image;

/// Rain, with its gloom, its sound and its lightning.
class Rain : public Shower {
public:
    enum class RainType { Small, Big };

    Handle<Particles> rainParticles;
    Handle<Image> blackTint;
    /// The flash. Its node has the lightning's clips and the thunder.
    Handle<Image> whiteBlick;
    Handle<AudioSource> rainAudioSource;
    Color blackSmallColor;
    Color blackBigColor;

    void BeginRain();
    void StopRain();

    DESCRIBE(Rain, BASE(Shower),
             FIELDS(rainParticles, blackTint, whiteBlick, rainAudioSource, blackSmallColor, blackBigColor),
             STATE(_rainType, _timeToLightning), METHODS(BeginRain, StopRain))

private:
    void Stop() override { StopRain(); }
    void OnShower(float seconds) override;
    void Strike();

    RainType _rainType = RainType::Small;
    float _timeToLightning = 0;
};
