/*
 * Loses the game as soon as a node tagged "Enemy" enters the hero's trigger.
 */
#include "minigames/sentry/Hero.h"

#include "minigames/sentry/SentryGameEngine.h"

namespace MiniGames::Sentry {

REGISTER(Hero)

void Hero::OnTriggerEnter(Node& other) {
    if (other.tag == "Enemy") SentryGameEngine::Instance()->EndGame(false);
}

}  // namespace MiniGames::Sentry
