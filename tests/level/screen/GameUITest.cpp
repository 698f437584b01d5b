/*
 * Drives the level screen as a player would and compares what it shows with the state behind it:
 * panels, upgrades, exchanges, skills, hints, speed, pause, resurrection and the end of a level.
 * Press goes through the buttons, whereas Invoke calls a method directly, to prove that it refuses
 * by itself when its button is gone or its reward comes late. Prices are tried one unit short and
 * then exact. Where showAds is set, a reward must wait until the advertisement has been watched.
 */
#include "level/screen/GameUI.h"
#include "platform/device/Device.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "tests/level/screen/ScreenFixture.h"

namespace {

class LevelScreen : public ScreenFixture {
protected:
    void EnterWithEverySkill() {
        Enter(kQuietWaves, [] {
            // Level -1 means a skill is not owned, so 0 makes them all usable. The added energy
            // makes room for the full prices set later.
            for (Skill& skill : Db().skills) skill.currLevel = 0;
            Give(Db().heroUpgrades[HeroUpgrade::Energy], 100);
        });
    }

    void FallWithAnOffer() {
        // A chance of 100 makes the offer certain, and it has to be set before the blow that
        // kills. The short wait lets the offer's panel come up before it is pressed.
        TheWorld().chanceResurrectForAd = 100;
        Press("GameLevel.SwitchPlayable");
        Hero().Hit(1000);
        Wait(0.3);
    }
};

TEST_F(LevelScreen, TheMenuSwitchesPanelsAndTheOpenOnesButtonClosesIt) {
    Enter();
    Open("HERO");
    Open("INCOME");
    EXPECT_FALSE(IsActive("Content/HERO"));
    EXPECT_TRUE(IsActive("Content/INCOME"));
    EXPECT_FALSE(IsActive("Menu/HERO/Background/active"));
    EXPECT_TRUE(IsActive("Menu/INCOME/Background/active"));
    // The info bar shows inside the content while a panel is open and directly under the interface
    // once it is closed.
    EXPECT_TRUE(IsActive("Content/InfoBar"));
    Open("INCOME");
    EXPECT_FALSE(IsActive("GameUI/Content"));
    EXPECT_FALSE(IsActive("Menu/INCOME/CloseIndicator"));
    EXPECT_TRUE(IsActive("GameUI/InfoBar"));
}

TEST_F(LevelScreen, TheVignetteShowsFromAFifthOfTheHealthDown) {
    Enter();
    Press("GameLevel.SwitchPlayable");
    Hero().Hit(79);
    EXPECT_FALSE(IsActive("Vignette"));
    EXPECT_EQ(TextAt("Health/_dmg"), "-79");
    Hero().Hit(1);
    // 100 less 79 is 21, still above a fifth; the next point reaches 20, and the limit itself
    // counts.
    EXPECT_TRUE(IsActive("Vignette"));
    EXPECT_EQ(TextAt("InfoBar/Health/_value"), "20 / 100");
}

TEST_F(LevelScreen, DamageNumbersFloatUnderTheScreen) {
    Enter();
    Enemy& enemy = Spawn({.at = {0, 0, 6}, .hp = 1000});
    enemy.Hit(888, false, Guard::BattleType::Melee);
    Wait(0.3);
    // Drawn as it stands, with no frame to play the number's colour back.
    Label& number = enemy.At<Label>("MiniUI/Canvas/_dmg0");
    // Pixels are counted by exact equality, so the number gets a colour unlikely elsewhere in the
    // picture and loses its outline.
    number.color = Color{1, 0, 1, 1};
    number.outline = 0;
    const auto numberPixels = [&] {
        const Bitmap picture = Draw().ReadPixels();
        int count = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) count += picture.At(x, y) == number.color;
        }
        return count;
    };
    EXPECT_GT(numberPixels(), 200);

    Node& button = NodeAt("Header/ButtonSpeed");
    const Vec2 numberAt = Canvas::FromPixels(Camera::Main()->WorldToScreenPoint(number.node->Position()));
    // The button's position need not be its centre, so it is shifted by the distance from its
    // centre to the number instead of being set there. Covered by the button, the number must
    // leave no pixel.
    button.SetLocalPosition(button.LocalPosition() + Vec3(numberAt - Rect::BoundsOf(button).Centre(), 0));
    EXPECT_EQ(numberPixels(), 0);
}

TEST_F(LevelScreen, EachListSellsItsOwnStepsUpToTheLast) {
    Enter();
    const std::tuple<const char*, const char*, UpgradeAttribute*> lists[] = {
        {"HERO", "HeroPanel", &Db().heroUpgrades[0]},
        {"INCOME", "IncomePanel", &Db().incomeUpgrades[0]},
        {"ESCORT", "EscortPanel", &Db().formationUpgrades[0]}};
    for (const auto& [category, panel, upgrade] : lists) {
        SCOPED_TRACE(category);
        const std::string buy = fmt::format("{}.ButtonUpgradeParam(0)", panel);
        const std::string row = upgrade->ident + "/Param/Panel/";
        // Two steps leave a single purchase, from step 0 to step 1, after which the list is at its
        // end.
        upgrade->steps.resize(2);
        Open(category);
        // The escort panel may open on another tab, where the row in question is not shown.
        if (CanPress("EscortPanel.SwitchCategory(1)")) Press("EscortPanel.SwitchCategory(1)");
        EXPECT_FALSE(CanPress(fmt::format("{}.ButtonUpgradeParam(4)", panel))) << "it is locked";

        // One coin short, the price is red and the press buys nothing; one coin more and the
        // purchase leaves exactly 0.
        SetCoins(upgrade->GetUpgradeCoinPrice() - 1);
        EXPECT_TRUE(IsRed(row + "ButtonUpgrade/_price"));
        Press(buy);
        EXPECT_EQ(upgrade->runtimeStep, 0);
        Level().AddCoins(1);
        EXPECT_FALSE(IsRed(row + "ButtonUpgrade/_price"));
        Press(buy);
        EXPECT_EQ(Level().coins, 0);
        EXPECT_EQ(TextAt(row + "_curr"), upgrade->GetValueInfo());

        // Plenty of coins rule out the price as the reason, so it is the last step that stops both
        // the button and the direct call.
        SetCoins(1000);
        EXPECT_FALSE(CanPress(buy));
        Invoke(buy);
        EXPECT_EQ(upgrade->runtimeStep, 1);
    }
    // The hero's first upgrade changes the maximum health, and the current health must have risen
    // with it.
    EXPECT_EQ(TextAt("InfoBar/Health/_value"), fmt::format("{0} / {0}", Hero().GetMaxHp()));
}

TEST_F(LevelScreen, EachExchangeHasItsOwnPriceAndCooldown) {
    Enter();
    SetCoins(0);
    Wallet().AddGold(99);
    Open("INCOME");
    // The small exchange costs 100 gold, so 99 buys nothing.
    Press("IncomePanel.ButtonBuyCoins(0)");
    EXPECT_EQ(Level().coins, 0);

    Wallet().AddGold(501);
    Press("IncomePanel.ButtonBuyCoins(0)");
    EXPECT_TRUE(Shows("Coins: +150"));
    // The second press falls into the cooldown and is ignored, while the other exchange is free to
    // sell. 600 gold less 100 and 400 leaves 100, and 150 + 500 make the 650 coins.
    Press("IncomePanel.ButtonBuyCoins(0)");
    Press("IncomePanel.ButtonBuyCoins(1)");
    EXPECT_EQ(Level().coins, 650);
    EXPECT_EQ(Wallet().gold, 100);
    EXPECT_TRUE(IsRed("Exchange500/ButtonBuy/_price"));

    Press("GameLevel.SwitchPlayable");
    Wait(125);
    // The cooldown is 250 seconds, so 125 leave the ring half full. After 251 the exchange sells
    // again for the last 100 gold.
    EXPECT_NEAR(NodeAt("Exchange150/Cooldown").Require<Image>().fillAmount, 0.5, 0.01);
    Wait(126);
    Press("IncomePanel.ButtonBuyCoins(0)");
    EXPECT_EQ(Level().coins, 800);
}

TEST_F(LevelScreen, EverySkillFiresOnceForItsExactPrice) {
    EnterWithEverySkill();
    const Guard& guard = Hire("archer1", 4);
    Press("GameLevel.SwitchPlayable");
    // Half the health must be missing, or the full amount of the cure could not show.
    Hero().Hit(50);
    Spawn({.at = {0, 0, 12}, .hp = 1});
    Open("SKILLS");
    for (int skill = 0; skill < SkillIndex::Count; ++skill) {
        const std::string use = fmt::format("ActionPanel.UseSkill({})", skill);
        const float price = static_cast<float>(Db().GetSkillEnergyRequired(skill));
        Hero().energy = price - 1;
        Press(use);
        // Skills are used in order and once each, so the count before a skill equals its number.
        EXPECT_EQ(Level().skillsUsedCount, skill);
        Hero().energy = price;
        Press(use);
        EXPECT_EQ(Hero().energy, 0);
        // The energy is there again, so it is the cooldown that must refuse this press.
        Hero().energy = price;
        Press(use);
        EXPECT_EQ(Level().skillsUsedCount, skill + 1);
    }
    EXPECT_GT(Hero().GetDefence(), 0);
    EXPECT_FLOAT_EQ(Hero().hp, 50 + Db().GetSkillEffectValue(SkillIndex::Cure));
    EXPECT_GT(guard.bonusPower, 0);
    Wait(0.6);
    EXPECT_EQ(Level().totalEnemyDied, 1);
}

TEST_F(LevelScreen, HintsFireTheirOwnSkillInWhateverOrderTheyCame) {
    EnterWithEverySkill();
    GameUI& ui = *GameUI::Instance();
    for (const char* hint : {"Blessing", "Cure", "Slash"}) ui.ShowSkillHelpButton(hint);
    // Covers exactly two skills: after the slash just the price of the cure is left, which keeps
    // that hint and drops the dearer blessing.
    Hero().energy = static_cast<float>(Db().GetSkillEnergyRequired(SkillIndex::Slash) +
                                       Db().GetSkillEnergyRequired(SkillIndex::Cure));
    Wait(0.3);
    Press("SkillHints/Slash");
    EXPECT_GT(Hero().skillsCooldown[SkillIndex::Slash], 0);
    EXPECT_FALSE(IsActive("SkillHints/Slash"));
    EXPECT_TRUE(IsActive("SkillHints/Cure"));
    EXPECT_FALSE(IsActive("SkillHints/Blessing")) << "the energy no longer covers it";

    Hero().energy = 100;
    Press("SkillHints/Cure");
    // Using the cure brings up the defence hint, which is gone again after the next round of
    // requests. That round names Cure twice on purpose, as a repeat must do no harm.
    EXPECT_TRUE(IsActive("SkillHints/Defence"));
    for (const char* hint : {"Blessing", "Cure", "Slash", "Cure"}) ui.ShowSkillHelpButton(hint);
    EXPECT_FALSE(IsActive("SkillHints/Defence"));

    // No longer owned, the blessing must not fire from a hint still on the screen, so the count
    // stays at slash and cure.
    Db().skills[SkillIndex::Blessing].currLevel = -1;
    Wait(0.3);
    Press("SkillHints/Blessing");
    EXPECT_EQ(Level().skillsUsedCount, 2);
}

TEST_F(LevelScreen, EverySpeedStepComesBackAfterAPause) {
    Enter(kQuietWaves, [] { GiveResearch(Research::GameSpeed, 4); });
    // Each half step on the label adds 0.3 to the real scale, so x2.5 runs at 1 + 3 x 0.3 = 1.9.
    // After x4 the button returns to x1.
    for (const auto& [label, scale] : {std::pair{"x1.5", 1.3f},
                                       {"x2", 1.6f},
                                       {"x2.5", 1.9f},
                                       {"x3", 2.2f},
                                       {"x3.5", 2.5f},
                                       {"x4", 2.8f},
                                       {"x1", 1.f}}) {
        Press("GameLevel.SwitchGameSpeed");
        EXPECT_EQ(TextAt("ButtonSpeed/_value"), label);
        Press("GamePausePanel.ShowPanel");
        EXPECT_EQ(Time::Scale(), 0);
        // Escape closes the pause window, which must bring back the chosen scale and not 1.
        PressKey("Escape");
        EXPECT_FLOAT_EQ(Time::Scale(), scale);
    }
}

TEST_F(LevelScreen, ThePauseWindowsSwitchesActAtOnceAndAreKept) {
    Enter();
    Press("GamePausePanel.ShowPanel");
    Press("AutoPause/Switch");
    Press("SkillsHelp/Switch");
    EXPECT_TRUE(Level().autoPauseWhenHpLow);
    EXPECT_FALSE(Level().showSkillsHelp);
    RestartGame(*this);
    EXPECT_EQ(Prefs().GetInt("AUTO_PAUSE_HP"), 1);
    // The default of 1 would hide a missing entry, so reading 0 proves that the choice was stored.
    EXPECT_EQ(Prefs().GetInt("SHOW_SKILLS_HELP", 1), 0);
}

TEST_F(LevelScreen, TheResurrectionIsPaidOnceForAnAdvertisement) {
    Enter();
    State().showAds = true;
    FallWithAnOffer();
    Press("GameUI.ResurrectPanelClickResurrect");
    // Choosing the resurrection is not enough: the hero stays dead until the advertisement has
    // been watched.
    EXPECT_TRUE(Hero().IsDead());
    WatchAd(*this);
    WaitUntil([] { return !Hero().IsDead(); });
    EXPECT_FLOAT_EQ(Hero().hp, 70);
    EXPECT_TRUE(Level().alreadyResurrected);

    Hero().hp = 5;
    // A second reward call must not lift the health from 5 to 70 again, nor send a second report.
    Invoke("GameUI.SendPlayerResurrectEffect");
    EXPECT_EQ(Hero().hp, 5);
    EXPECT_EQ(State().totalWatchedAds, 1);
    EXPECT_EQ(Reported("resurrect_panel_action"), std::vector{Json({{"action", "resurrect"}})});
}

TEST_F(LevelScreen, ARefusedResurrectionIsADefeatThatALateRewardDoesNotUndo) {
    Enter();
    FallWithAnOffer();
    Press("GameUI.ResurrectPanelClickCancel");
    // The refusal has already settled the defeat, so the reward that comes afterwards must change
    // nothing.
    Invoke("GameUI.SendPlayerResurrectEffect");
    EXPECT_TRUE(IsActive("DEFEAT"));
    EXPECT_FALSE(Level().alreadyResurrected);
    EXPECT_EQ(Reported("level_finish").at(0)["result"], "lose");
}

TEST_F(LevelScreen, NoAdvertisementIsAskedForOnceThePlayerIsGoingHome) {
    Enter();
    State().showAds = true;
    Level().EndLevel(true, false);
    Wait(10);
    Press("GameUI.EndPanelGoToHome");
    // Home has been chosen by this press, so asking for the bonus must no longer start an
    // advertisement; half a second gives one time to appear.
    Press("GameUI.EndPanelGetGoldBonus");
    Wait(0.5);
    EXPECT_FALSE(CanPress("AdStandIn.Close")) << "its reward would come when the offer is gone";
}

TEST_F(LevelScreen, GoingHomeCountsOnceTowardsAnInterstitialUnlessTheBonusWasTaken) {
    Enter();
    Provider& provider = State();
    provider.showAds = true;
    Level().EndLevel(false, true);
    // The first way home, without a bonus, raises the count to 1.
    Invoke("GameUI.EndPanelGoToHome");
    EnterAgain();
    EXPECT_EQ(provider.stepsToShowInterstitial, 1);

    // Gold gained during the level sets the bonus, here half of 100.
    Wallet().AddGold(100, true);
    Level().EndLevel(true, false);
    WaitAndPress("GameUI.EndPanelGetGoldBonus");
    WatchAd(*this);
    WaitUntil([] { return Level().takenBonusGoldOnEndLevel; });
    EXPECT_EQ(TextAt("VICTORY/Window/GoldPanel/_bonus"), "+50");
    WaitAndPress("GameUI.EndPanelGoToHome");
    // The bonus was taken this time, so going home leaves the count at 1.
    EXPECT_EQ(provider.stepsToShowInterstitial, 1);
}

}  // namespace
