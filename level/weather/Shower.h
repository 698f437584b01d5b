#pragma once

#include "platform/scene/Component.h"

class Particles;

/// What rain and snow share: a strength that rises for a while, then falls until the shower stops.
class Shower : public Component {
public:
    float Strength() const { return Clamp01(_processProgress); }

    DESCRIBE(Shower, STATE(_process, _processProgress, _processDuration, _processPassTime))

protected:
    /// `fullRate` is the particles a second at full strength.
    void Begin(Particles& particles, int seconds, float fullRate);
    void End(Particles& particles);

    virtual void Stop() = 0;
    /// Every frame of the shower, after the strength has moved.
    virtual void OnShower(float /*seconds*/) {}

private:
    void OnFrame(const Frame& frame) override;

    bool _process = false;
    float _processProgress = 0;
    float _processDuration = 0;
    float _processPassTime = 0;
    Handle<Particles> _particles;
    float _fullRate = 0;
};
