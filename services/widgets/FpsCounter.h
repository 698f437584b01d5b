#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Label;

/// Samples the frame rate and remembers the last few samples.
class FpsCounter : public Component {
public:
    /// May be left out.
    Handle<Label> textComponent;
    /// Scaled seconds to a sample.
    float frequency = 0.5f;

    int fps = 0;
    /// Oldest first.
    std::vector<int> lastFps;

    std::string GetCurrentFps() const { return std::to_string(fps); }
    /// "60 59 60 "
    std::string GetLastFpsCount() const;
    /// Full speed until there is a sample, so that no device is judged slow unseen.
    int GetAverageFps() const;

    DESCRIBE(FpsCounter, FIELDS(textComponent, frequency), STATE(fps, lastFps),
             METHODS(GetCurrentFps, GetLastFpsCount, GetAverageFps))

private:
    void OnEnable() override { Run(Sample()); }
    void OnDisable() override { StopRoutines(); }

    Routine Sample();
};
