/*
 * Proves that equipment, guard training and a booster change the real figures in a level. Each
 * test takes a set of measures before and after a purchase or outfit, and Raised() names the
 * figures that grew. Since every figure is filed under the item meant to raise it, the list can be
 * compared directly with the items worn. Measuring ends with a restart, so the next taps begin
 * from the hub.
 */
#include <map>

#include "level/escort/Formation.h"
#include "level/run/EndGold.h"
#include "tests/hub/equipment/GearFixture.h"

namespace {

using namespace ItemIdent;

/// What is bought by taps in the hub tells on the road.
class GearInLevelTest : public GearFixture {
protected:
    using Measures = std::map<std::string, float>;

    /// Rides out with a swordsman and takes the figure that each item should raise; then restarts the game.
    Measures MeasureInLevel() {
        GoToLevel(*this, WorldIndex::FirstCampaign);
        Player& hero = *Player::Instance();
        const Guard& guard = hero.AddGuard(Template<Guard>(Data("guards/swordsman1")), 0);
        // Puts the skill on cooldown first, as there would otherwise be no running time to
        // measure.
        hero.StartSkillCooldown(SkillIndex::Slash);
        // The hire price and the cooldown improve by falling, so they are negated; a larger value
        // is then better for every entry.
        Measures measures = {
            {kVornerkerSword, guard.GetPower()},
            {kWindWand, guard.GetAttackSpeed()},
            {kFlamingRing, guard.GetCritChance()},
            {kSniperBow, guard.GetCritDamage()},
            {kWarlordsRing, -Formation::HirePrice(guard)},
            {kRuggedArmor, hero.GetMaxHp()},
            {kAmuletProtection, hero.GetDefence()},
            {kScoutClothes, hero.evasion},
            {kHealersRobe, hero.regenHP},
            {kSpyglass, NodeAt("MELEE").Scale().x},
            {kTomeOfTime, -hero.skillsCooldown[SkillIndex::Slash]},
            {kGoldenBowl, EndGold(0, 10).Total()},
        };
        RestartGame(*this);
        return measures;
    }

    // Names come out in the map's alphabetical order, and an equal value does not count as raised.
    // Both sets need the same keys, since at() throws on a missing one.
    static Names Raised(const Measures& before, const Measures& after) {
        Names raised;
        for (const auto& [ident, value] : after) {
            if (value > before.at(ident)) raised.push_back(ident);
        }
        return raised;
    }
};

TEST_F(GearInLevelTest, EachItemRaisesItsOwnFigure) {
    StartInHub(*this);
    const Measures before = MeasureInLevel();
    // The twelve items do not fit into the slots together, so they are split into groups of 6, 4
    // and 2 that cover every measure once.
    const std::vector<Names> outfits = {
        {kVornerkerSword, kWindWand, kRuggedArmor, kScoutClothes, kFlamingRing, kWarlordsRing},
        {kSniperBow, kHealersRobe, kAmuletProtection, kSpyglass},
        {kTomeOfTime, kGoldenBowl},
    };
    for (const Names& outfit : outfits) {
        // Empties the slots so that the previous outfit cannot raise figures in this round.
        for (EquipSlot& slot : Equipment::Instance()->equipSlots) slot.item = nullptr;
        for (const std::string& ident : outfit) GiveItem(ident.c_str(), 3);
        OpenEquipment();
        // Wearing an item takes it out of the bag, so the next one moves to position 0 until none
        // is left.
        while (!BagItems().empty()) {
            TapItem(0);
            Press("HubEquipPanel.ItemInfoPanelButtonEquip");
        }
        PressKey("Escape");
        // The match must be exact: it fails if an item leaves its own figure unchanged or raises
        // the figure of an item not worn.
        EXPECT_THAT(Raised(before, MeasureInLevel()), testing::UnorderedElementsAreArray(outfit));
    }
}

TEST_F(GearInLevelTest, TrainingAndABoosterMakeGuardsStronger) {
    StartInHub(*this, {.gold = 100000, .gems = 30});
    const Measures untrained = MeasureInLevel();
    Press("HubGuardsWindow.ShowWindow");
    Press("HubGuardsWindow.ShowUpgradePanel");
    // Upgrades fall at random, but a parameter holds at most 10. Three full ones take 30, so the
    // 31st press guarantees that all four have grown.
    for (int i = 0; i < 31; ++i) Press("HubGuardsWindow.ButtonUpgradeRandomParameter");
    RestartGame(*this);
    const Measures trained = MeasureInLevel();
    EXPECT_EQ(Raised(untrained, trained), (Names{kFlamingRing, kSniperBow, kVornerkerSword, kWindWand}));

    Press("HubGuardsWindow.ShowWindow");
    Press("HubGuardsWindow.ShowUpgradePanel");
    Press("HubGuardsWindow.UnlockBooster");
    Wait(6);
    RestartGame(*this);
    // Indexed by the booster's enum value. Entry 0 names no item and can never match a raised
    // figure, so the test fails if the roulette left that value.
    const std::array boosted = {"", kVornerkerSword, kWindWand, kFlamingRing};
    const Names expected{boosted.at(static_cast<int>(BD::Instance()->guards[0].activeBooster))};
    EXPECT_EQ(Raised(trained, MeasureInLevel()), expected);
}

}  // namespace
