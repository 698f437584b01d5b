#pragma once

#include "platform/device/DateTime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"
#include "state/database/Indices.h"
#include "state/player/CustomGameData.h"
#include "state/player/Slots.h"

class GameItem;
class GameLevel;
class GameUI;
class HubScene;
class HubUI;

/// One buff's fields of Provider, so that both buffs can share their code.
struct BuffState {
    bool& active;
    double& timer;
};

/// The player's state that belongs to no record, the roots of the views, and the clocks that run on real time.
class Provider : public Component, public Single<Provider> {
public:
    static constexpr int kStartLeadership = 3;
    static constexpr int kMiniGameAttempts = 2;
    /// What one attempt adds to a mini-game's timer.
    static constexpr double kAttemptSeconds = 4 * 3600;
    static constexpr int kDailyFreeGold = 1;
    static constexpr int kDailyAdGold = 3;
    static constexpr int kDailyAdGems = 2;

    int playerAvatar = 0;
    std::string playerName = "Player12345";
    int leadership = kStartLeadership;
    bool reservSlotsAvailable = false;
    int currFlagColorIndex = 0;
    int currFlagEmblemIndex = 0;
    std::array<BoosterCardSlot, 5> cardSlots;
    std::array<ResearchSlot, 3> researchSlots;
    bool premiumBattlePass = false;
    /// The forge's finished item, a template of the database.
    Handle<GameItem> craftedItem;

    // Seconds left. A mini-game's timer is the time until both its attempts are back.
    bool buffGold = false;
    double buffGoldTimer = 0;
    bool buffChests = false;
    double buffChestsTimer = 0;
    double miniGameSnakeTimer = 0;
    double miniGameRiderTimer = 0;
    double miniGameSentryTimer = 0;

    Handle<HubScene> hubScene;
    Handle<HubUI> hubUI;
    Handle<GameLevel> gameLevel;
    Handle<GameUI> gameUI;
    /// The children of these two are in the order of MiniGameIndex.
    Handle<Node> miniGamesParent;
    Handle<Node> miniGamesUI;

    std::vector<CustomGameData> customGameData;
    /// A page fetched only for its "Date" header.
    std::string dateTimeUrl;
    DateTime loginTime;
    DateTime currDate;
    /// Seconds since `currDate`.
    double sessionTime = 0;
    double totalGameTime = 0;
    /// The clocks and the mines stand still until loading completes.
    bool gameStarted = false;
    bool isFirstTimeGet = true;

    bool showAds = true;
    int totalWatchedAds = 0;
    int stepsToShowInterstitial = 0;

    bool dailyRewardGet = false;
    int dailyRewardNumber = 0;
    int dailyGoldBonusForFreeCount = kDailyFreeGold;
    int dailyGoldBonusForAdsCount = kDailyAdGold;
    int dailyDiamondsBonusForAdsCount = kDailyAdGems;

    // The totals last reported to analytics.
    int totalUpgradesBuyed = 0;
    int totalGuardUpgradesBuyed = 0;
    int totalResearchesBuyed = 0;
    int totalCardsBuyed = 0;
    bool hubResearchesUnlockIndicatorShowed = false;
    bool hubCardsUnlockIndicatorShowed = false;

    /// Asks the web for the date, or the device after an error or `timeout` seconds; the first answer starts the game.
    void GetDateTime(float timeout);
    DateTime GetCurrentDateTime() const { return currDate + sessionTime; }
    std::string GetCustomGameDataValue(const std::string& dataName, const std::string& defaultValue) const;
    /// Gives back what can be claimed once a day.
    void StartNewDay();

    bool IsLevelShown() const;
    /// Switches the hub's roots off and the level's on.
    void ShowLevelView();

    /// -1 when every slot is busy or closed.
    int GetFreeResearchSlot() const;
    /// The permanent upgrade steps bought: the measure of progress by which rewards scale.
    int GetTotalStaticParamUpgradesCount() const;
    int GetTotalTempParamUpgradesCount() const;

    /// By BuffIndex.
    BuffState StateOfBuff(int buff);

    // By MiniGameIndex. The restore time is the seconds until the next attempt comes back.
    double& AttemptTimer(int game);
    int GetAttemptCount(int game);
    double GetAttemptRestoreTime(int game);
    int GetSnakeAttemptCount() { return GetAttemptCount(MiniGameIndex::Snake); }
    int GetRiderAttemptCount() { return GetAttemptCount(MiniGameIndex::Rider); }
    int GetSentryAttemptCount() { return GetAttemptCount(MiniGameIndex::Sentry); }
    double GetSnakeAttemptRestoreTime() { return GetAttemptRestoreTime(MiniGameIndex::Snake); }
    double GetRiderAttemptRestoreTime() { return GetAttemptRestoreTime(MiniGameIndex::Rider); }
    double GetSentryAttemptRestoreTime() { return GetAttemptRestoreTime(MiniGameIndex::Sentry); }

    DESCRIBE(Provider, FIELDS(cardSlots, researchSlots, dateTimeUrl, showAds),
             FIELDS(hubScene, gameLevel, hubUI, gameUI, miniGamesParent, miniGamesUI),
             STATE(playerAvatar, playerName, leadership, reservSlotsAvailable, currFlagColorIndex, currFlagEmblemIndex),
             STATE(premiumBattlePass, craftedItem, buffGold, buffGoldTimer, buffChests, buffChestsTimer),
             STATE(miniGameSnakeTimer, miniGameRiderTimer, miniGameSentryTimer, customGameData),
             STATE(loginTime, currDate, sessionTime, totalGameTime, gameStarted, isFirstTimeGet),
             STATE(totalWatchedAds, stepsToShowInterstitial, dailyRewardGet, dailyRewardNumber),
             STATE(dailyGoldBonusForFreeCount, dailyGoldBonusForAdsCount, dailyDiamondsBonusForAdsCount),
             STATE(totalUpgradesBuyed, totalGuardUpgradesBuyed, totalResearchesBuyed, totalCardsBuyed),
             STATE(hubResearchesUnlockIndicatorShowed, hubCardsUnlockIndicatorShowed))

private:
    void OnFrame(const Frame& frame) override;

    Routine RequestDate(float timeout);
    void TakeDate(DateTime date);
    void TakeDeviceDate();
    void StepResearch(ResearchSlot& slot, double seconds);
    void StepBuff(BuffState buff, double seconds);
};
