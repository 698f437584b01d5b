/*
 * Starts and ends the snowfall, leaving its rise, fade and timing to the base class.
 */
#include "level/weather/Snow.h"

#include "platform/core/Random.h"
#include "platform/render/Particles.h"

REGISTER(Snow)

namespace {

constexpr float kFlakesPerSecond = 850;

}  // namespace

void Snow::BeginSnow() {
    Begin(*snowParticles, Random::Int(55, 90), kFlakesPerSecond);
}

void Snow::StopSnow() {
    End(*snowParticles);
}
