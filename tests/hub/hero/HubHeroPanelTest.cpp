/*
 * Checks the hero panel and the windows reached from it: overall progress, perks, name and avatar,
 * and the flag. Game data is set directly where playing would take too long, and the panel is then
 * read or operated through its buttons. Restarts separate what was only displayed from what was
 * saved. For the flag, the material of the banner is inspected as well as the stored choice.
 */
#include "hub/HubUI.h"
#include "platform/render/Material.h"
#include "state/player/Mining.h"
#include "state/shared/Common.h"
#include "tests/hub/equipment/GearFixture.h"

namespace {

class HubHeroPanelTest : public GearFixture {
protected:
    void Open() { Press("HubUI.ShowPanel(HERO)"); }
};

// Brings everything that should count towards progress to its end. A new kind of progress has to
// be added here too, or the expected 100 may no longer be reached.
void AchieveEverything() {
    BD& bd = *BD::Instance();
    for (World* world : bd.worlds) world->isCompleted = true;
    Provider::Instance()->leadership = static_cast<int>(bd.leadershipPrice.size());
    // Skills, upgrades and researches end at the index of their last step. Leadership and
    // achievements use the number of entries instead, one past the last index.
    for (Skill& skill : bd.skills) skill.currLevel = skill.levels.LastIndex();
    for (auto* upgrades : {&bd.heroUpgrades, &bd.formationUpgrades, &bd.incomeUpgrades}) {
        for (UpgradeAttribute& upgrade : *upgrades) upgrade.staticStep = upgrade.steps.LastIndex();
    }
    for (ResearchItem& research : bd.researches) research.currStep = research.steps.LastIndex();
    for (Achievement& achievement : bd.achievements) achievement.currStep = std::ssize(achievement.progressStep);
    for (BoosterCard& card : bd.boosterCards) card.cardLevel = BoosterCard::kTopLevel, card.cardCount = 1;
    for (EscortGuard& kind : bd.guards) {
        kind.opened = true;
        kind.powerUpgrade = kind.speedUpgrade = kind.critChanceUpgrade = kind.critDamageUpgrade = 10;
    }
    BattlePassBD::Instance()->pointsEarned = 100000;
    Mining::Instance()->gemMiningSpeed = Mining::Instance()->craftSpeed = 1;
}

TEST_F(HubHeroPanelTest, ProgressReachesAHundredAndNoMore) {
    StartInHub(*this);
    EXPECT_EQ(Invoke("HubHeroPanel.GetGameProgress"), 0);
    AchieveEverything();
    EXPECT_EQ(Invoke("HubHeroPanel.GetGameProgress"), 100);
    // Taking away the forge's speed alone must cost a whole point, which shows that it is part of
    // the sum.
    Mining::Instance()->craftSpeed = 0;
    EXPECT_EQ(Invoke("HubHeroPanel.GetGameProgress"), 99);
    // 499 surplus copies of one card make up for the missing speed, yet the result stops at 100.
    BD::Instance()->boosterCards[0].cardCount = 500;
    EXPECT_EQ(Invoke("HubHeroPanel.GetGameProgress"), 100);
}

TEST_F(HubHeroPanelTest, ShowsTheHerosValuesAndANewPerkUntilItIsSeen) {
    StartInHub(*this);
    BD& bd = *BD::Instance();
    GameItem& armour = GiveItem(ItemIdent::kRuggedArmor);
    Wear(armour);
    bd.SetPerkProgress(PerkIndex::Stubborn, 1000);
    Provider::Instance()->totalGameTime = 25 * 3600;
    HubUI::Instance()->UpdateHubIndicators();
    EXPECT_TRUE(IsActive("ButtonHero/Indicator"));

    Open();
    // The expected health is added up from the hero upgrade, the worn armour and 100 more, then
    // cut to a whole number as the label shows it.
    const float health = bd.GetHeroUpgradeValue(HeroUpgrade::Health) + armour.GetAttributeValue() + 100;
    EXPECT_EQ(TextAt("HP/_value"), std::to_string(static_cast<int>(health)));
    EXPECT_EQ(TextAt("GameTime/_value"), "1:00:00");
    EXPECT_EQ(TextAt("ButtonPerks/_value"), "1 / 8");
    Press("HubHeroPanel.ShowPerksPanel");
    // Escape leaves the list of perks open: its entries are read next, and it is closed by its own
    // button.
    PressKey("Escape");
    EXPECT_TRUE(IsActive("Stubborn/Completed"));
    EXPECT_TRUE(IsActive("Dreaded/Locked"));
    Press("HubHeroPanel.HidePerksPanel");
    PressKey("Escape");
    RestartGame(*this);
    // Opening the list counts as seeing the new perk, and that has to survive the restart.
    EXPECT_FALSE(IsActive("ButtonHero/Indicator"));
}

TEST_F(HubHeroPanelTest, KeepsTheAvatarAndAnyNameAsPlainText) {
    // Combines markup, an ampersand, a quote and 80 wide letters, to test saving, display and
    // layout with one name.
    const std::string typed = "<size=90>&\"" + std::string(80, 'W') + "</size>";
    StartInHub(*this);
    // Cleared first, so that the typed text is the whole name and not an addition to an existing
    // one.
    Provider::Instance()->playerName = "";
    Open();
    Press("Profile/Name");
    Type(typed);
    PressKey("Return");
    Press("HubHeroPanel.ShowAvatarSelector");
    Press("HubHeroPanel.SelectAvatarInSelector(5)");
    Press("HubHeroPanel.HidePanel");

    RestartGame(*this);
    EXPECT_EQ(Get("Provider.playerAvatar"), 5);
    Open();
    Wait(0.5);
    EXPECT_EQ(Get("Provider.playerName"), typed);
    // The tag must appear as typed instead of changing the text size. Only the beginning of the
    // label is compared, while the stored name must match in full.
    EXPECT_THAT(TextAt("Profile/Name/Text"), testing::StartsWith("<size=90>&"));
    EXPECT_EQ(Execute("audit"), Json::array());
}

TEST_F(HubHeroPanelTest, AFlagIsTriedOnForFreeAndPaidForOnce) {
    // The colour costs 5, and the 14 left are one short of the emblem's 15.
    StartInHub(*this, {.gems = 5 + 14});
    Open();
    Press("HubCustomizePanel.ShowPanel");
    Press("HubCustomizePanel.ClickOnColorButton(4)");
    // Leaves without buying colour 4. The hub's menu stays hidden because the hero panel is still
    // open, and on the next visit the colour in use is selected again.
    PressKey("Escape");
    EXPECT_FALSE(IsActive("HubUI/Menu"));
    Press("HubCustomizePanel.ShowPanel");
    EXPECT_TRUE(IsActive("TextSelectedColor"));

    Press("HubCustomizePanel.ClickOnColorButton(2)");
    Press("HubCustomizePanel.BuyColor");
    Invoke("HubCustomizePanel.BuyColor");
    Press("HubCustomizePanel.ClickOnEmblemButton(9)");
    Press("HubCustomizePanel.BuyEmblem");
    EXPECT_EQ(Get("Bag.gem"), 14);
    // Enough for two emblems, so the 15 left at the end show that the repeated call was free.
    Bag::Instance()->gem = 30;
    Press("HubCustomizePanel.BuyEmblem");
    Invoke("HubCustomizePanel.BuyEmblem");
    // Goes back to an emblem that needs no purchase. The banner must wear this one, while emblem 9
    // stays bought.
    Press("HubCustomizePanel.ClickOnEmblemButton(1)");
    Press("HubCustomizePanel.ConfirmSelectEmblem");

    // Fetches the material anew on each call, so the same check serves before and after the
    // restart.
    const auto expectBanner = [] {
        const Material& banner = *Common::Instance()->heroFlagMaterial;
        EXPECT_EQ(banner.GetTexture("_MainTex"), "flags/green_cloth");
        EXPECT_EQ(banner.GetTexture("_EmblemTex"), "emblems/star");
    };
    expectBanner();
    RestartGame(*this);
    expectBanner();
    EXPECT_EQ(Get("Bag.gem"), 15);
    EXPECT_TRUE(BD::Instance()->flagEmblems[9].opened);
    EXPECT_THAT(Reported("buy_flag_color"), testing::Contains(Json{{"index", 2}}));
}

}  // namespace
