/*
 * Brings a game to one of three stages of progress before random play begins. The first just
 * starts the game. The other two start in the hub with worlds completed and money in hand, and
 * pass a `prepare` callback that calls Advance, which writes straight into the BD, Provider and
 * Bag singletons, so these must exist by the time it runs.
 */
#include "tools/playtest/monkey/Profiles.h"

#include "platform/core/Random.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/player/Provider.h"
#include "tools/playtest/Boot.h"

namespace {

constexpr int kItemKinds = 5;
constexpr int kCopiesOfAnItem = 6;

/// Buys that share of what makes the hero and his guards stronger, and fills the bag.
void Advance(float share) {
    BD& bd = *BD::Instance();
    // The result is cut down to a whole step: a share of 0.3 with a last index of 9 gives 2.7, so
    // step 2.
    const auto shareOf = [&](int last) { return Truncate(share * static_cast<float>(last)); };
    for (Table<UpgradeAttribute>* upgrades : {&bd.heroUpgrades, &bd.formationUpgrades, &bd.incomeUpgrades}) {
        for (UpgradeAttribute& upgrade : *upgrades) {
            // An upgrade that is open already stays open and draws no random number. One that
            // stays closed keeps the step it had.
            upgrade.opened = upgrade.opened || Random::Float() < share;
            if (upgrade.opened) upgrade.staticStep = shareOf(upgrade.steps.LastIndex());
        }
    }
    for (ResearchItem& research : bd.researches) research.currStep = shareOf(research.steps.LastIndex());
    // Leadership is added to what the player has, so the start value is taken off first. With 50
    // prices and a start of 10, a share of 0.3 would add 12.
    Provider::Instance()->leadership +=
        shareOf(static_cast<int>(bd.leadershipPrice.size()) - Provider::kStartLeadership);
    for (int kind = 0; kind < kItemKinds; ++kind) {
        // One draw serves six copies, which makes 30 items from five draws. Two draws may hit the
        // same item.
        const GameItem& item = bd.RandomItem();
        for (int copy = 0; copy < kCopiesOfAnItem; ++copy) Bag::Instance()->AddGameItem(item);
    }
}

void StartMidway(Playtest& game) {
    StartInHub(
        game,
        {.lastCompletedWorld = WorldIndex::Of(0, 2), .gold = 20'000, .gems = 600, .lessonsGiven = false, .prepare = [] {
             Advance(0.3f);
         }});
}

void StartFinished(Playtest& game) {
    StartInHub(game, {.lastCompletedWorld = WorldIndex::Count - 1, .gold = 5'000'000, .gems = 100'000, .prepare = [] {
                          Advance(0.9f);
                      }});
}

}  // namespace

std::span<const MonkeyProfile> MonkeyProfiles() {
    // Static, because the span that is returned points into this array. The plain start has to
    // stay first: RunMonkey uses the front one for a folder or scene that was asked for.
    static const MonkeyProfile kProfiles[] = {
        {"fresh", [](Playtest& game) { game.Start(); }}, {"midway", StartMidway}, {"finished", StartFinished}};
    return kProfiles;
}
