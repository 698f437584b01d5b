/*
 * Adds gloom, sound and lightning to the strength that Shower drives. BeginRain picks heavy or
 * light rain and hands its length and drop rate to Begin; OnShower then scales tint and volume
 * each frame until Shower calls Stop.
 */
#include "level/weather/Rain.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/render/Particles.h"
#include "platform/ui/Image.h"
#include "services/widgets/RanOut.h"

REGISTER(Rain)

namespace {

constexpr float kBigDropsPerSecond = 8000;
constexpr float kSmallDropsPerSecond = 400;
constexpr float kStartVolume = 0.1f;
constexpr int kLightningClipCount = 3;

}  // namespace

void Rain::BeginRain() {
    _rainType = Random::Int(0, 2) == 0 ? RainType::Big : RainType::Small;
    if (_rainType == RainType::Big) {
        Begin(*rainParticles, Random::Int(55, 90), kBigDropsPerSecond);
    } else {
        Begin(*rainParticles, Random::Int(30, 40), kSmallDropsPerSecond);
    }
    blackTint->color = kClear;
    // The first wait is at least 15 seconds, longer than the later minimum of 5, so lightning does
    // not open the rain.
    _timeToLightning = static_cast<float>(Random::Int(15, 50));
    rainAudioSource->volume = kStartVolume;
    rainAudioSource->Play();
}

void Rain::StopRain() {
    End(*rainParticles);
    blackTint->color = kClear;
    // Stopped before the colour is set, so a clip cut off midway cannot leave the flash lit.
    whiteBlick->node->Require<Animation>().Stop();
    whiteBlick->color = kWhite.WithAlpha(0);
    rainAudioSource->Stop();
}

void Rain::OnShower(float seconds) {
    blackTint->color = (_rainType == RainType::Big ? blackBigColor : blackSmallColor) * Strength();
    rainAudioSource->volume = Strength();
    if (RanOut(_timeToLightning, seconds)) Strike();
}

void Rain::Strike() {
    // Clip names count from 1.
    const int clip = Random::Int(0, kLightningClipCount) + 1;
    whiteBlick->node->Require<Animation>().Play(fmt::format("WhiteBlickLightning{}", clip));
    auto& thunder = whiteBlick->node->Require<AudioSource>();
    thunder.pitch = Random::Float(0.92f, 1.08f);
    thunder.Play();
    _timeToLightning = static_cast<float>(Random::Int(5, 50));
}
