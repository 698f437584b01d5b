/*
 * Hands a tapped pick-up to the engine to collect, but only while a run is being played.
 */
#include "minigames/sentry/Item.h"

#include "minigames/sentry/SentryGameEngine.h"

namespace MiniGames::Sentry {

REGISTER(Item)

void Item::OnPointerDown(const PointerEvent&) {
    SentryGameEngine& engine = *SentryGameEngine::Instance();
    if (engine.isPlayed) engine.Collect(*node, *dropGO, isGem);
}

}  // namespace MiniGames::Sentry
