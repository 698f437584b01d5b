/*
 * Keeps the player's date and real-time timers running and answers questions about slots, buffs
 * and attempts. GetDateTime starts RequestDate, which ends in TakeDate, directly or through
 * TakeDeviceDate; the first date taken is handed to StartScene. Once `gameStarted` is set, OnFrame
 * moves the session clock and passes the same span to researches, buffs and mini-games. A research
 * or buff that has run out is closed first, then shown in the hub if that is active, then saved.
 */
#include "state/player/Provider.h"

#include <algorithm>

#include "hub/HubScene.h"
#include "hub/HubUI.h"
#include "hub/buffs/HubBuffsPanel.h"
#include "hub/research/HubResearchPanel.h"
#include "level/GameLevel.h"
#include "level/screen/GameUI.h"
#include "platform/device/Device.h"
#include "state/boot/StartScene.h"
#include "state/boot/WaitForAnswer.h"
#include "state/database/BD.h"
#include "state/save/SaveGame.h"

template <>
struct Codec<DateTime> {
    static void Read(DateTime& date, const Data& data, Node*) {
        const std::optional<DateTime> parsed = DateTime::ParseIso(data.Text());
        if (!parsed) data.Expected("a date such as 2027-03-01T12:00:00Z");
        date = *parsed;
    }
    static Data Write(DateTime date) { return date.ToIso(); }
};

REGISTER(Provider)

void Provider::GetDateTime(float timeout) {
    Run(RequestDate(timeout));
}

Routine Provider::RequestDate(float timeout) {
    Device& device = Device::Current();
    // The device's time stands in while the request is pending, so GetCurrentDateTime has a date
    // to count from.
    currDate = device.clock.UtcNow();
    sessionTime = 0;
    // A URL given at launch takes precedence over `dateTimeUrl`. The pointer is held here because
    // the request is still needed after the wait.
    const std::shared_ptr<const HttpRequest> request = device.http.Get(device.launch.timeUrl.value_or(dateTimeUrl));
    co_await WaitForAnswer(*request, timeout);

    const std::optional<DateTime> date = DateTime::ParseHttp(request->Header("Date").value_or(""));
    if (!request->IsDone()) {
        TakeDeviceDate();
        Log::Message("[PROVIDER] Get Online Time Timed Out! Get Local Time...");
    } else if (request->Succeeded() && date) {
        TakeDate(*date);
        Log::Message("[PROVIDER] Succesfull Get Time From Internet: {}", currDate.ToString());
    } else {
        Log::Message("[PROVIDER] Problem With Internet! Get Local Time...");
        TakeDeviceDate();
    }
}

// The session clock restarts with the date because GetCurrentDateTime adds the two: 12:00:00 and
// 90 seconds give 12:01:30. The exchange clears the flag before the call, so later dates do not
// start the game again.
void Provider::TakeDate(DateTime date) {
    currDate = date;
    sessionTime = 0;
    if (std::exchange(isFirstTimeGet, false)) StartScene::Instance()->StartGame(currDate);
}

// Reads the clock anew, since the wait may have used up the whole timeout since RequestDate last
// read it.
void Provider::TakeDeviceDate() {
    StartScene::Instance()->loadingInformer->At("Dot/LocalTimeIndicator").SetActive(true);
    TakeDate(Device::Current().clock.UtcNow());
}

std::string Provider::GetCustomGameDataValue(const std::string& dataName, const std::string& defaultValue) const {
    const auto found = std::ranges::find(customGameData, dataName, &CustomGameData::dataName);
    return found == customGameData.end() ? defaultValue : found->dataValue;
}

void Provider::StartNewDay() {
    dailyGoldBonusForFreeCount = kDailyFreeGold;
    dailyGoldBonusForAdsCount = kDailyAdGold;
    dailyDiamondsBonusForAdsCount = kDailyAdGems;
    dailyRewardGet = false;
}

bool Provider::IsLevelShown() const {
    return gameLevel && gameLevel->node->IsActive();
}

void Provider::ShowLevelView() {
    hubUI->node->SetActive(false);
    gameUI->node->SetActive(true);
    hubScene->node->SetActive(false);
    gameLevel->node->SetActive(true);
}

// The first slot counts as open whatever its flag says. With slot 0 busy, slot 1 closed and slot 2
// open and empty, the result is 2.
int Provider::GetFreeResearchSlot() const {
    for (int i = 0; i < std::ssize(researchSlots); ++i) {
        if ((i == 0 || researchSlots[i].opened) && !researchSlots[i].currentResearch) return i;
    }
    return -1;
}

int Provider::GetTotalStaticParamUpgradesCount() const {
    return BD::Instance()->CountUpgradeSteps(&UpgradeAttribute::staticStep);
}

int Provider::GetTotalTempParamUpgradesCount() const {
    return BD::Instance()->CountUpgradeSteps(&UpgradeAttribute::runtimeStep);
}

BuffState Provider::StateOfBuff(int buff) {
    return buff == BuffIndex::Gold ? BuffState{buffGold, buffGoldTimer} : BuffState{buffChests, buffChestsTimer};
}

// The array holds addresses in the order of MiniGameIndex, so the result refers to the member
// itself and callers can change it. An index outside the three throws.
double& Provider::AttemptTimer(int game) {
    return *std::array{&miniGameSnakeTimer, &miniGameRiderTimer, &miniGameSentryTimer}.at(game);
}

// A timer of 0 means 2 attempts, up to 14400 seconds means 1, and more means none: after 18000
// seconds are owed, both are still missing.
int Provider::GetAttemptCount(int game) {
    const double timer = AttemptTimer(game);
    if (timer <= 0) return kMiniGameAttempts;
    return timer <= kAttemptSeconds ? 1 : 0;
}

// With 18000 seconds owed the next attempt is 3600 away; with 9000 owed it is the last one, so the
// timer itself is the answer.
double Provider::GetAttemptRestoreTime(int game) {
    const double timer = AttemptTimer(game);
    return timer > kAttemptSeconds ? timer - kAttemptSeconds : timer;
}

// Time spent away counts for the session and the timers but not for `totalGameTime`.
void Provider::OnFrame(const Frame& frame) {
    if (!gameStarted) return;
    const double passed = frame.realDelta + frame.away;
    totalGameTime += frame.realDelta;
    sessionTime += passed;
    for (ResearchSlot& slot : researchSlots) StepResearch(slot, passed);
    for (int buff = 0; buff < BuffIndex::Count; ++buff) StepBuff(StateOfBuff(buff), passed);
    for (int game = 0; game < MiniGameIndex::Count; ++game) CountDown(AttemptTimer(game), passed);
}

// The frame that uses up the timer only counts down; the following one finishes the research.
// Finish frees the slot before the panel and the save look at it.
void Provider::StepResearch(ResearchSlot& slot, double seconds) {
    if (!slot.currentResearch) return;
    if (slot.timeToLeft > 0) return CountDown(slot.timeToLeft, seconds);
    slot.Finish();
    if (hubScene && hubScene->node->IsActive()) hubUI->researchPanel->UpdatePanel();
    SaveGame::Instance()->SAVE();
}

// The state is passed by value but holds references, so clearing `active` switches off the
// provider's own flag.
void Provider::StepBuff(BuffState buff, double seconds) {
    if (!buff.active) return;
    if (buff.timer > 0) return CountDown(buff.timer, seconds);
    buff.active = false;
    if (hubScene && hubScene->node->IsActive()) hubUI->buffsPanel->UpdatePanel();
    SaveGame::Instance()->SAVE();
}
