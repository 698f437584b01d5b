/*
 * Plays levels through with an escort and pictures what the fighting brings up. EnterWithEscort
 * starts a world with skills learned and tougher bosses, and RideToLastBoss then moves from one
 * boss stop to the next until the last boss stands in the way. One walk does this for every world
 * in index order, while the other stays in the tutorial world for a chest, four skills and the
 * victory.
 */
#include "level/GameLevel.h"
#include "level/enemies/Enemy.h"
#include "level/hero/Player.h"
#include "level/hero/StopZone.h"
#include "state/database/BD.h"
#include "state/worlds/World.h"
#include "tools/playtest/Boot.h"
#include "tools/playtest/LevelScenes.h"
#include "tools/playtest/tour/Tour.h"

namespace {

// Passed to WaitUntil as the limit for a boss or a chest to turn up.
constexpr double kLongestLevel = 1200;
constexpr float kHealthToOutlastThePictures = 1000;

void EnterWithEscort(Tour& tour, int world) {
    const auto learnSkills = [] {
        for (Skill& skill : BD::Instance()->skills) skill.currLevel = 0;
        BD::Instance()->heroUpgrades[HeroUpgrade::Energy].staticStep = 30;
    };
    // The level has to be started first, since the loop below reaches the waves through the
    // running GameLevel. Only boss entries gain health, so that the last boss is still standing
    // when its pictures are taken.
    StartInLevel(tour, world, {.prepare = learnSkills});
    for (Wave& wave : GameLevel::Instance()->currWorld->waves) {
        for (WaveEnemy& entry : wave.enemies) {
            if (entry.type == WaveEnemy::Type::Boss) entry.hp += kHealthToOutlastThePictures;
        }
    }
    SetOutUnbeatable(tour);
}

/// Fells the bosses on the way to the last one.
void RideToLastBoss(Tour& tour) {
    const GameLevel& level = *GameLevel::Instance();
    const auto isHeld = [&] { return level.playerStopZone->isStopping; };
    while (true) {
        tour.WaitUntil(isHeld, kLongestLevel, "a boss");
        // WaveIndex counts from zero: with three waves this returns at index 2, leaving the last
        // boss alive for the caller.
        if (level.WaveIndex() + 1 == std::ssize(level.currWorld->waves)) return;
        // With no target, at() throws, and Tour::Take reports that as a problem of the walk.
        Player::Instance()->targets.at(0)->Death();
    }
}

}  // namespace

TOUR_WALK(worlds) {
    for (int world = WorldIndex::Tutorial; world < WorldIndex::Count; ++world) {
        EnterWithEscort(tour, world);
        const std::string ident = GameLevel::Instance()->currWorld->ident;
        tour.Visit(ident, 60);
        RideToLastBoss(tour);
        tour.Visit(ident + "-boss", 0.4);
    }
}

TOUR_WALK(field) {
    EnterWithEscort(tour, WorldIndex::Tutorial);
    tour.WaitUntil([&] { return tour.CanPress("Chest.OnPointerClick"); }, kLongestLevel, "a chest");
    tour.Visit("chest", 1.5);
    RideToLastBoss(tour);
    for (const int skill : {SkillIndex::Slash, SkillIndex::Cure, SkillIndex::Defence, SkillIndex::Blessing}) {
        tour.Invoke(fmt::format("ActionPanel.UseSkill({})", skill));
        tour.Visit(BD::Instance()->skills[skill].skillIdent, 0.3);
    }
    // RideToLastBoss left the boss alive, so the level must first be fought to its end before the
    // castle can be pictured.
    tour.WaitUntil([] { return GameLevel::Instance()->GetLevelProgressCount() == 100; });
    tour.Visit("castle", 8);
    tour.Visit("victory", 2);
}
