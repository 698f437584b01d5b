/*
 * Chooses one tap per move from what shows on the screen. Without enemies in sight it goes for
 * treasure; with many it tries a skill first; otherwise, or if no skill is ready, it taps an
 * enemy. Points are taken one up-vector above a node's position.
 */
#include "tools/playtest/minigames/SentryPlayer.h"

#include <algorithm>

#include "minigames/sentry/Enemy.h"
#include "minigames/sentry/SentryGameEngine.h"
#include "minigames/sentry/SkillButton.h"
#include "minigames/sentry/UI.h"
#include "platform/navigation/NavAgent.h"

using namespace MiniGames::Sentry;

namespace {

/// With so much health in sight it is time for a skill.
constexpr int kHardPressed = 16;

}  // namespace

ScriptedPlayer::Touch SentryPlayer::Decide() {
    std::vector<Enemy*> seen = SentryGameEngine::Instance()->Enemies();
    std::erase_if(seen, [](const Enemy* enemy) { return !OnScreen(enemy->node->Position() + kUp); });
    if (seen.empty()) return Treasure();

    int health = 0;
    for (const Enemy* enemy : seen) health += enemy->hp;
    if (Touch skill = health >= kHardPressed ? ReadySkill() : Touch()) return skill;

    const Node& nearest = *std::ranges::min(seen, {}, [](const Enemy* enemy) {
                               // Each enemy is measured against its own target.
                               return glm::distance(enemy->node->Position(), enemy->target->Position());
                           })->node;
    // Aims where the enemy will be when the tap lands: at speed 3 and a reaction of a third of a
    // second, 1 unit ahead. If that point is off the screen, there is no tap.
    const Vec3 lead = nearest.Forward() * nearest.Require<NavAgent>().speed * kReactionSeconds;
    return OnScreen(nearest.Position() + lead + kUp);
}

ScriptedPlayer::Touch SentryPlayer::ReadySkill() const {
    for (const Node* button : SentryGameEngine::Instance()->ui->node->Require<UI>().skillsPanel->Children()) {
        // The full path is passed, so the ending that is matched belongs to this very button.
        if (button->Require<SkillButton>().state == SkillButton::State::Ready) return ControlAt(button->Path());
    }
    return {};
}

ScriptedPlayer::Touch SentryPlayer::Treasure() {
    for (const Node* item : SentryGameEngine::Instance()->At("_ITEMS").Children()) {
        if (item->IsActive()) return OnScreen(item->Position() + kUp);
    }
    return {};
}
