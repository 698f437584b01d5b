/*
 * Measures the frame rate by counting the frames that pass during a wait and dividing by the real
 * time it took. The routine runs while the component is enabled and keeps the last five samples
 * for the average.
 */
#include "services/widgets/FpsCounter.h"

#include <cmath>
#include <numeric>

#include "platform/ui/Label.h"

REGISTER(FpsCounter)

namespace {

constexpr size_t kSamplesKept = 5;
constexpr int kFullSpeed = 60;

}  // namespace

std::string FpsCounter::GetLastFpsCount() const {
    std::string text;
    for (const int sample : lastFps) text += std::to_string(sample) + ' ';
    return text;
}

int FpsCounter::GetAverageFps() const {
    if (lastFps.empty()) return kFullSpeed;
    // Whole-number division drops the fraction: 60, 59 and 60 give 179 / 3 = 59.
    return std::reduce(lastFps.begin(), lastFps.end()) / static_cast<int>(lastFps.size());
}

Routine FpsCounter::Sample() {
    while (true) {
        const uint64_t firstFrame = Time::CurrentFrame().number;
        const double startTime = Time::RealElapsed();
        co_await Wait(frequency);
        // The wait is in scaled seconds, so its real length has to be measured: 30 frames in 0.5
        // real seconds make 60.
        const double seconds = Time::RealElapsed() - startTime;
        if (seconds <= 0) continue;

        fps = static_cast<int>(std::lrint(static_cast<double>(Time::CurrentFrame().number - firstFrame) / seconds));
        if (textComponent) textComponent->SetText("FPS: " + GetCurrentFps());
        lastFps.push_back(fps);
        if (lastFps.size() > kSamplesKept) lastFps.erase(lastFps.begin());
    }
}
