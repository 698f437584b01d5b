/*
 * Supplies the particles and the Stop hook, which Shower calls once the snow has faded.
 */
#pragma once

#include "level/weather/Shower.h"

/// Falling snow.
class Snow : public Shower {
public:
    Handle<Particles> snowParticles;

    void BeginSnow();
    void StopSnow();

    DESCRIBE(Snow, BASE(Shower), FIELDS(snowParticles), METHODS(BeginSnow, StopSnow))

private:
    void Stop() override { StopSnow(); }
};
