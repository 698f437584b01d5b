/*
 * Keeps a count of enemies and reviews the Slash hint after each change: five or more offer it,
 * one or none hide it, and two to four leave it as it was.
 */
#include "level/hero/EnemyDetectorForSkillHelper.h"

#include "level/GameLevel.h"
#include "level/hero/Player.h"
#include "level/screen/GameUI.h"

REGISTER(EnemyDetectorForSkillHelper)

namespace {

constexpr int kCrowd = 5;

}  // namespace

void EnemyDetectorForSkillHelper::OnTriggerEnter(Node&) {
    ++enemiesCount;
    UpdateHint();
}

void EnemyDetectorForSkillHelper::MinusEnemy() {
    --enemiesCount;
    UpdateHint();
}

void EnemyDetectorForSkillHelper::UpdateHint() const {
    const GameLevel& level = *player->gameLevel;
    if (enemiesCount >= kCrowd) player->OfferSkillHint(SkillIndex::Slash);
    if (enemiesCount <= 1 && level.showSkillsHelp) level.ui->HideSkillHelpButton("Slash");
}
