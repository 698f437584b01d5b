/*
 * Hits enemies that enter the wave's trigger, with the power that ActionPanel sets right after
 * making it.
 */
#include "level/hero/SlashSkill.h"

#include "level/enemies/Enemy.h"
#include "state/shared/AudioSounds.h"

REGISTER(SlashSkill)

void SlashSkill::OnStart() {
    AudioSounds::Instance()->PlayTargetSound(sound, 1, false);
}

void SlashSkill::OnTriggerEnter(Node& other) {
    if (other.tag == Enemy::kTag) other.Require<Enemy>().Hit(power, false, Guard::BattleType::Melee);
}
