/*
 * Adds up how many steps the player has reached and how many there are, and turns the two sums
 * into one percentage. The constructor walks the graded things first and the yes-or-no unlocks
 * second, and both feed the same two totals through Count. A step weighs the same wherever it
 * comes from, so a long ladder moves the result more than a short one. Later changes in the game's
 * state don't reach an object already made.
 */
#include "hub/hero/GameProgress.h"

#include <algorithm>

#include "state/database/BD.h"
#include "state/player/BattlePassBD.h"
#include "state/player/Mining.h"
#include "state/player/Provider.h"

namespace {

constexpr int kUnitsPerCardLevel = 5;
constexpr int kUnitsPerCard = 21;

template <class List>
int SizeOf(const List& list) {
    return static_cast<int>(list.size());
}

}  // namespace

GameProgress::GameProgress() {
    const BD& bd = *BD::Instance();
    CountLadders(bd);
    CountUnlocks(bd);
}

int GameProgress::Percent() const {
    // Spare copies of cards can count for more than the whole.
    return Truncate(std::min(static_cast<float>(_achieved) / static_cast<float>(_achievable), 1.f) * 100);
}

// A negative count adds 0, so it can't cancel progress made elsewhere, while its achievable part
// still counts in full.
void GameProgress::Count(int achieved, int achievable) {
    _achieved += std::max(achieved, 0);
    _achievable += achievable;
}

void GameProgress::CountLadders(const BD& bd) {
    // The start value is taken off both sides, so leadership that has not grown counts as 0.
    Count(Provider::Instance()->leadership - Provider::kStartLeadership,
          SizeOf(bd.leadershipPrice) - Provider::kStartLeadership);
    // Step 0 is the state before any purchase, so five entries make four steps to gain.
    for (const Skill& skill : bd.skills) Count(skill.currLevel, skill.levels.LastIndex());
    for (const auto* upgrades : {&bd.heroUpgrades, &bd.formationUpgrades, &bd.incomeUpgrades}) {
        for (const UpgradeAttribute& upgrade : *upgrades) Count(upgrade.staticStep, upgrade.steps.LastIndex());
    }
    for (const ResearchItem& research : bd.researches) Count(research.currStep, research.steps.LastIndex());
    for (const Achievement& achievement : bd.achievements)
        Count(achievement.currStep, SizeOf(achievement.progressStep));
    for (const BoosterCard& card : bd.boosterCards) {
        // A card at level 2 with 3 copies gives 5 * 2 + 3 = 13 of 21.
        Count(kUnitsPerCardLevel * card.cardLevel + card.cardCount, kUnitsPerCard);
    }
    const BattlePassBD& pass = *BattlePassBD::Instance();
    Count(pass.GetProgressLevel() + 1, SizeOf(pass.pointsToLevel));
    for (const EscortGuard& kind : bd.guards) Count(kind.GetUpgradeCount(), EscortGuard::kMaxUpgradeCount);
}

void GameProgress::CountUnlocks(const BD& bd) {
    for (int i = WorldIndex::FirstCampaign; i < SizeOf(bd.worlds); ++i) Count(bd.worlds[i]->isCompleted, 1);
    Count(Mining::Instance()->gemMiningSpeed > 0, 1);
    Count(Mining::Instance()->craftSpeed > 0, 1);
    for (const int kind : {GuardIndex::Barbarian, GuardIndex::Wizard}) Count(bd.guards.at(kind).opened, 1);
}
