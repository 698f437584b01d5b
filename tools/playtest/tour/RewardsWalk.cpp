/*
 * Walks the hub panels that hand something out: the daily calendar, the achievements with the
 * rating quest, the battle pass and the shop. Each walk enters the hub with a profile prepared so
 * that there is something to claim or enough to spend, then opens a panel and claims or buys. Some
 * states change with time alone, so two visits may follow each other with no press between them.
 */
#include "state/database/BD.h"
#include "state/player/BattlePassBD.h"
#include "state/player/Provider.h"
#include "tools/playtest/Boot.h"
#include "tools/playtest/tour/Tour.h"

namespace {

constexpr double kNoticeSeconds = 2;
// How long the rating quest is given to get from its checking state to the result; used for both
// checks.
constexpr double kCheckSeconds = 4.6;

// Gives three achievements partial progress and finishes a fourth, so the list shows both kinds.
// currStep is set to the number of steps, one past the last index: with five steps, numbered 0 to
// 4, it becomes 5.
void PrepareAchievements() {
    Table<Achievement>& achievements = BD::Instance()->achievements;
    achievements[AchievementIndex::Kills].currProgress = 140;
    achievements[AchievementIndex::Upgrades].currProgress = 2;
    achievements[AchievementIndex::Waves].currProgress = 7;
    Achievement& done = achievements[AchievementIndex::Skills];
    done.currStep = static_cast<int>(done.progressStep.size());
}

}  // namespace

TOUR_WALK(daily) {
    StartInHub(
        tour, {.lastCompletedWorld = kWorldWithBanner, .prepare = [] { Provider::Instance()->dailyRewardNumber = 7; }});
    tour.Press("ButtonDaily");
    tour.Visit("calendar");
    tour.Press("Window/ButtonGet");
    tour.Visit("claim");
    tour.Press("HubDailyPanel.GetStandartReward");
    tour.Visit("received");
    // Nothing is pressed after "received"; the wait alone lets the notice pass, so the calendar is
    // seen with the reward taken.
    tour.Visit("taken", kNoticeSeconds);
}

TOUR_WALK(feats) {
    StartInHub(tour, {.lastCompletedWorld = kWorldWithBanner, .prepare = PrepareAchievements});
    tour.Press("ButtonAchievements");
    tour.Visit("list");
    tour.Press("HubAchievementsPanel.ShowGetRewardPanel(0)");
    tour.Visit("claim");
    tour.Press("Claim/Window/ButtonClose");

    tour.Press("RateMeForGift.ShowRateMePanel");
    tour.Visit("quest");
    tour.Press("RateMeForGift.ClickBeginRateMe");
    tour.Visit("checking");
    // Nothing is pressed here either: the check runs out by itself. The button pressed next starts
    // the second wait, which ends in the gift.
    tour.Visit("unconfirmed", kCheckSeconds);
    tour.Press("RateMeForGift.RateMeErrorCheckPanelClickButton(false)");
    tour.Visit("gift", kCheckSeconds);
    tour.Press("RateMeForGift.HideRateMePanel");
    tour.Visit("quest-done");
    tour.PressKey("Escape");

    tour.Press("ButtonSettings");
    tour.Press("RateMePanel.ShowRateMePanel");
    tour.Visit("rate-prompt");
}

TOUR_WALK(pass) {
    // The points are set before the hub opens so that the rewards of levels 3 and 4 can be
    // pressed, and the gems pay for the premium pass, which the level 4 reward needs.
    StartInHub(tour, {.lastCompletedWorld = kWorldWithBanner, .gems = 1200, .prepare = [] {
                          BattlePassBD::Instance()->pointsEarned = 64;
                      }});
    tour.Press("ButtonBattlePass");
    tour.Wait(1);
    tour.Press("Level3/RegularRewardPanel");
    tour.Visit("gold");
    tour.Press("Received/Window/ButtonOk");
    tour.Visit("rows");
    tour.Press("ButtonPremium");
    tour.Visit("offer");
    tour.Press("HubProgressPanel.BuyPremiumBattlePassForGem");
    tour.Visit("premium");
    tour.Press("Level4/PremiumRewardPanel");
    tour.Visit("item");
}

TOUR_WALK(shop) {
    StartInHub(tour, {.lastCompletedWorld = kWorldWithBanner, .gold = 1480, .gems = 86});
    tour.Press("ButtonShop");
    tour.Visit("offers");
    tour.Press("HubShopPanel.BuyGold(0)");
    tour.Visit("received");
    tour.PressKey("Escape");
    tour.Visit("used");
}
