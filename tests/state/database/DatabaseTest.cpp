/*
 * Checks the game's tables and the rules computed from them: upgrade prices, waves, achievements,
 * skills and perks. The first tests decode small YAML pieces or build values by hand without a
 * game; those on the Database fixture start one and change its live database. The last test spoils
 * that data on purpose to see that its own check notices.
 */
#include "services/localization/VORNLocalizator.h"
#include "tests/state/StateFixture.h"

using Database = StateFixture;
using testing::HasSubstr;

namespace {

template <class T>
T FromYaml(std::string_view yaml) {
    return Decode<T>(Data::Parse(yaml, "test"));
}

}  // namespace

TEST(Table, ColumnsAreRulesListsOrConstants) {
    const auto steps = FromYaml<Table<UpgradeStep>>(
        "{value: {start: 0.1, add: 0.02}, coinPrice: [1, 2, 3], goldPrice: {start: 10, add: 10, growth: 1.3, round: "
        "5}}");
    ASSERT_EQ(steps.size(), 3u);
    // Row 2 is two additions past the start: 0.1 + 2 × 0.02.
    EXPECT_EQ(steps[2].value, 0.14f);
    EXPECT_EQ(steps[2].coinPrice, 3);
    // The additions come first, then the growth: (10 + 2 × 10) × 1.3² is 50.7, which goes to the
    // nearest 5.
    EXPECT_EQ(steps[2].goldPrice, 50);
    EXPECT_EQ(FromYaml<Table<UpgradeStep>>("{count: 2, goldPrice: 7}").back().goldPrice, 7);
    // Without a rounding step the price goes to the nearest whole number: 3 × 1.6 is 4.8, so 5.
    EXPECT_EQ(FromYaml<Table<UpgradeStep>>("{count: 2, goldPrice: {start: 3, growth: 1.6}}").back().goldPrice, 5);

    // In turn: nothing gives the number of rows, a list is shorter than the count, a rule has an
    // unknown key, and a column is unknown.
    for (const char* bad : {"{value: 1}", "{count: 2, value: [1]}", "{count: 2, value: {begin: 1}}", "{worth: [1]}"}) {
        EXPECT_THROW(FromYaml<Table<UpgradeStep>>(bad), DataError) << bad;
    }
}

TEST(Waves, APlanSpellsOutItsGroupsAndGrowsAllButBosses) {
    const auto waves = FromYaml<Waves>(R"(
roster: {rat: {hp: 10, coinDrop: 3, goldDrop: 1}, king: {type: Boss, hp: 500}}
growth: {hp: 2, coinDrop: 1.5}
plan: [[rat: 2], [rat: 1, king: 1, rat: 2]])");
    ASSERT_EQ(waves.size(), 2u);
    // Growth starts with the second wave, so two rats still drop 3 each.
    EXPECT_EQ(waves[0].GetTotalSilverForWave(), 6);
    // Gold has no growth factor, so the three rats drop 1 each; the king has no drop.
    EXPECT_EQ(waves[1].GetTotalGoldForWave(), 3);
    std::vector<float> health;
    for (const WaveEnemy& enemy : waves[1].enemies) health.push_back(enemy.hp);
    // Rats double from 10 to 20 while the boss keeps 500, and the order of the plan is kept.
    EXPECT_THAT(health, testing::ElementsAre(20, 500, 20, 20));
    EXPECT_THROW(FromYaml<Waves>("{roster: {}, plan: [[rat: 1]]}"), DataError);
}

TEST(Achievement, ProgressCarriesOverIntoTheNextTier) {
    Achievement achievement{.currStep = 1, .currProgress = 25, .progressStep = {10, 20, 50}};
    // The total of 25 less the 10 of the finished tier leaves 15 of the 20 needed.
    EXPECT_EQ(achievement.GetCurrProgress(), 15);
    EXPECT_FALSE(achievement.CanClaim());
    achievement.currProgress = 35;
    EXPECT_TRUE(achievement.CanClaim());
    achievement.AchievementAddStep();
    // The total stays 35; less 10 and 20 it leaves 5 towards the last tier.
    EXPECT_EQ(achievement.GetCurrProgress(), 5);
    achievement.AchievementAddStep();
    achievement.currProgress = 1000;
    // All three tiers are done, so no amount of progress can be claimed.
    EXPECT_FALSE(achievement.CanClaim());
}

TEST_F(Database, LevelOnlyStepsStartTheirPricesAgainAndEndWithTheLevel) {
    Start();
    UpgradeAttribute& upgrade = Db().heroUpgrades[HeroUpgrade::Defence];
    upgrade.steps = FromYaml<Table<UpgradeStep>>(
        "{count: 8, value: {start: 1, add: 1}, coinPrice: {start: 5, add: 5}, goldPrice: {start: 0, add: 100}}");
    EXPECT_EQ(upgrade.GetValue(), 0);
    EXPECT_EQ(upgrade.GetUpgradeGoldPrice(), upgrade.priceForOpen);

    upgrade.opened = true;
    upgrade.staticStep = 5;
    // The gold price is that of the next step: row 6 holds 6 × 100.
    EXPECT_EQ(upgrade.GetUpgradeGoldPrice(), 600);
    // Coin prices follow the steps taken in this level, none so far, so the price stays far below
    // the 30 in row 5.
    EXPECT_EQ(upgrade.GetUpgradeCoinPrice(), 12);
    BoosterCard& discount = Db().boosterCards[Card::Discount];
    discount.effectValues[0] = 15;
    EXPECT_EQ(upgrade.GetUpgradeCoinPrice(), 12);
    discount.isActive = true;
    // 15 percent off 12 leaves 10.2, shown as 10. The card's value alone did nothing until the
    // card was active.
    EXPECT_EQ(upgrade.GetUpgradeCoinPrice(), 10);

    upgrade.RuntimeStepUp();
    EXPECT_EQ(upgrade.GetUpgradeCoinPrice(), 14);
    upgrade.RuntimeStepUp();
    // Five permanent and two temporary steps reach row 7, the last of the eight.
    EXPECT_TRUE(upgrade.IsMax());
    EXPECT_EQ(upgrade.GetValue(), 8);
    EXPECT_EQ(State().GetTotalTempParamUpgradesCount(), 2);
    Db().ResetRuntimeSteps();
    // The reset drops only the temporary steps, which leaves row 5 with its value of 6.
    EXPECT_EQ(upgrade.GetValue(), 6);
}

TEST_F(Database, SkillDescriptionsShowTheNextLevelInThePlayersLanguage) {
    Start();
    Step();
    Skill skill{.levels = {{.effect = 10}, {.effect = 15.5f}}, .ruDescr = "ру $effect", .enDescr = "$lvl: $effect%"};
    // The skill is at its first level, so each placeholder shows the present value and the next.
    // Whole effects are written without decimals.
    EXPECT_EQ(skill.GetDescrWithNextValue(), "1<color=lime> ► 2</color>: 10<color=lime> ► 15.5</color>%");
    VORNLocalizator::Instance()->SetGameLanguage(GameLanguage::Russian);
    EXPECT_EQ(skill.GetDescr(), "ру 10");
}

TEST_F(Database, APerkCompletesOnceAndShowsItsPopUpForAWhile) {
    StartInHub(*this);
    Perk& perk = Db().perks[PerkIndex::Stubborn];
    const float health = Db().GetHeroMaxHealth();
    Db().AddPerkProgress(PerkIndex::Stubborn, perk.targetProgress - 1);
    EXPECT_FALSE(IsActive("PerkPopUp"));

    Db().AddPerkProgress(PerkIndex::Stubborn, 40);
    // The 40 points overshoot by 39, and the progress is held at the target.
    EXPECT_EQ(perk.currProgress, perk.targetProgress);
    EXPECT_TRUE(perk.newIndicator);
    EXPECT_EQ(Db().GetHeroMaxHealth(), health + 100);
    // The pop-up has to come and go while the time scale is 0.
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(TextAt("PerkPopUp/_name"), Tr(perk.nameLocalizId));

    Wait(4);
    // Even with its progress set back and filled again, a completed perk stays completed and shows
    // no second pop-up.
    Db().SetPerkProgress(PerkIndex::Stubborn, 0);
    Db().AddPerkProgress(PerkIndex::Stubborn, 1000);
    EXPECT_TRUE(perk.isCompleted);
    EXPECT_FALSE(IsActive("PerkPopUp"));
}

TEST_F(Database, TheCheckFindsNumbersThatWouldBreakTheRules) {
    // The changes are kept as functions because Db() can be used only after Start.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Db().boosterCards[Card::Discount].effectValues.back() = 40; }, "guard discounts"},
        {[] { Db().skills[SkillIndex::Defence].levels.back().effect = 90; }, "defences"},
        {[] { Db().heroUpgrades[HeroUpgrade::Health].opened = false; }, "needs health"},
        {[] { Db().researches[Research::Defence].steps[0].timeToResearch = kDay; }, "too long"},
        {[] { Db().perks[1].ident = Db().perks[0].ident; }, "cannot save the ident"},
        {[] { Db().mines.pop_back(); }, "mines needs 3"},
    };
    Start();
    for (const auto& [spoil, problem] : cases) {
        spoil();
        Problems problems;
        Db().OnCheck(problems);
        // The database is not restored between cases, so earlier problems stay in the list and
        // only the new one is looked for.
        EXPECT_THAT(problems, testing::Contains(HasSubstr(problem)));
    }
}
