/*
 * Drives a shower frame by frame: strength rises until the time is up, then falls to zero, and the
 * derived class's Stop is called.
 */
#include "level/weather/Shower.h"

#include "platform/render/Particles.h"

namespace {

// Full strength takes about 33 seconds. A 30-second shower peaks near 0.9 and then needs some 90
// seconds to fade.
constexpr float kRisePerSecond = 0.03f;
constexpr float kFallPerSecond = 0.01f;

}  // namespace

void Shower::Begin(Particles& particles, int seconds, float fullRate) {
    _particles = &particles;
    _fullRate = fullRate;
    _processDuration = static_cast<float>(seconds);
    _processPassTime = _processProgress = 0;
    _process = true;
    particles.rate = 0;
    particles.node->SetActive(true);
    particles.Play();
}

void Shower::End(Particles& particles) {
    _process = false;
    particles.node->SetActive(false);
}

void Shower::OnFrame(const Frame& frame) {
    if (!_process) return;
    if (_processPassTime < _processDuration) {
        _processPassTime += frame.delta;
        if (_processProgress < 1) _processProgress += kRisePerSecond * frame.delta;
    } else if (_processProgress > 0) {
        _processProgress -= kFallPerSecond * frame.delta;
    } else {
        // Returns early so that a stopped shower gets no further OnShower.
        return Stop();
    }
    _particles->rate = Strength() * _fullRate;
    OnShower(frame.delta);
}
