/*
 * Puts a real level into a known state for tests and drives it. Enter bundles the waves, neutral
 * upgrade values and the test's own changes into one preparation step, Spawn and Hire build units
 * straight from their templates, and the remaining helpers overwrite the record that is in effect.
 */
#include "tests/level/FieldFixture.h"

void FieldFixture::Enter(const std::string& waves, const std::function<void()>& prepare) {
    const auto prepareAll = [&] {
        TheWorld().waves = Decode<Waves>(Data::Parse(waves, "test"));
        // Rules out the offer to resurrect, so a fatal hit ends the level. A test that wants the
        // offer sets 100 after Enter.
        TheWorld().chanceResurrectForAd = -1;
        Give(Db().heroUpgrades[HeroUpgrade::Health], 100);
        Give(Db().heroUpgrades[HeroUpgrade::HealthRegen], 0);
        Give(Db().incomeUpgrades[IncomeUpgrade::WaveCoins], 0);
        // Runs last, so that a test's own values replace the defaults above.
        prepare();
    };
    StartInLevel(*this, kWorld, {.showAds = false, .prepare = prepareAll});
}

void FieldFixture::EnterAgain() {
    Level().EndLevel(false, true);
    GoHomeFromLevel(*this);
    GoToLevel(*this, kWorld);
}

Enemy& FieldFixture::Spawn(const Foe& foe) {
    Enemy& enemy =
        Template<Enemy>(Data("enemies/" + foe.kind))
            .Make(Hero().node->Position() + foe.at, Level().enemySpawner->Rotation(), Level().enemyContainer);
    enemy.Initialize(foe.type, foe.hp, foe.power, 3, 2);
    return enemy;
}

Guard& FieldFixture::Hire(const std::string& name, int slot) {
    return Hero().AddGuard(Template<Guard>(Data("guards/" + name)), slot);
}

// Gives up after ten frames for each enemy asked for, so the waves need a short spawn time. The
// failed assertion leaves this helper and not the test that called it.
void FieldFixture::KillAsTheyCome(int count) {
    const int goal = Level().totalEnemyDied + count;
    for (int frame = 0; Level().totalEnemyDied < goal; ++frame) {
        ASSERT_LT(frame, count * 10) << "they do not come";
        Step();
        const std::vector<Node*>& spawned = Level().enemyContainer->Children();
        if (!spawned.empty()) spawned.back()->Require<Enemy>().Death();
    }
}

void FieldFixture::Give(UpgradeAttribute& upgrade, float value) {
    upgrade.opened = true;
    // Writes to the step now in effect, so a later step up moves on to another value.
    upgrade.steps[upgrade.staticStep + upgrade.runtimeStep].value = value;
}

void FieldFixture::GiveResearch(int research, float value) {
    ResearchItem& item = Db().researches[research];
    item.currStep = 0;
    item.steps[0].value = value;
}

void FieldFixture::GiveCard(int card, float value) {
    BoosterCard& record = Db().boosterCards[card];
    record.isActive = true;
    record.effectValues[record.cardLevel] = value;
}

void FieldFixture::WearEffect(const char* ident, float value) {
    GameItem& item = GiveItem(ident);
    item.attributeValues[0].attributeMainValue = value;
    Equipment& equipment = *Equipment::Instance();
    EquipSlot& slot = equipment.equipSlots.emplace_back();
    slot.slot = &equipment.slotsContent->AddChild(ident);
    slot.Put(item);
}
