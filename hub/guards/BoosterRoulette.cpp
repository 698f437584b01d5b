/*
 * Plays a draw whose winner the caller has already chosen: Spin lights children of the content in
 * turn, stops on that winner and blinks it.
 */
#include "hub/guards/BoosterRoulette.h"

#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "state/shared/AudioSounds.h"

REGISTER(BoosterRoulette)

namespace {

constexpr int kNone = -1;
constexpr float kStartSeconds = 0.4f;
constexpr int kHops = 10;
constexpr float kHopSeconds = 0.3f;
constexpr float kRestSeconds = 0.2f;
constexpr int kBlinks = 4;
constexpr float kBlinkSeconds = 0.13f;
constexpr float kEndSeconds = 0.3f;

}  // namespace

// Draws again until the index differs, so the content needs at least two children when the given
// index is one of them.
int BoosterRoulette::DrawOtherThan(int index) const {
    int drawn = index;
    while (drawn == index) drawn = Random::Int(0, content->ChildCount());
    return drawn;
}

Routine BoosterRoulette::Spin(int winner) {
    int lit = kNone;
    Highlight(lit, hopColor);
    co_await Wait(kStartSeconds);

    for (int hop = 1; hop <= kHops; ++hop) {
        // Hops 1 to 9 light a random child other than the last one lit; hop 10 lights the winner.
        lit = hop < kHops ? DrawOtherThan(lit) : winner;
        Highlight(lit, hopColor);
        AudioSounds::Instance()->PlayClick3Sound();
        co_await Wait(kHopSeconds);
    }

    Highlight(winner, winnerColor);
    AudioSounds::Instance()->PlayUnlockSound();
    co_await Wait(kRestSeconds);
    for (int blink = 1; blink <= kBlinks; ++blink) {
        Highlight(kNone, winnerColor);
        co_await Wait(kBlinkSeconds);
        Highlight(winner, winnerColor);
        // The waits add up to 0.4 + 10 * 0.3 + 0.2 + 7 * 0.13 + 0.3 = 4.81 seconds.
        co_await Wait(blink < kBlinks ? kBlinkSeconds : kEndSeconds);
    }
}

// An index of kNone matches no child and so hides all outlines.
void BoosterRoulette::Highlight(int index, Color color) {
    for (int i = 0; i < content->ChildCount(); ++i) {
        Image& outline = content->Child(i).At<Image>("Outline");
        outline.color = color;
        outline.node->SetActive(i == index);
    }
}
