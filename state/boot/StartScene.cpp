/*
 * Takes the game from boot to its first playable view in stages that hand over to one another.
 * StartGame runs the routine that checks the version, which goes on to load the save and look for
 * consent. StartLoading then sets loadProcess, OnFrame fills the bar and starts the fade, and
 * LoadingComplete opens the hub or the tutorial by gameHaveSaveFile. The chain stops at an
 * outdated version, and it pauses at the consent notice until ConfirmGDPR resumes it.
 */
#include "state/boot/StartScene.h"

#include <cmath>

#include "hub/HubUI.h"
#include "level/GameLevel.h"
#include "level/tutorial/Tutorial.h"
#include "platform/animation/Animation.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "services/ads/AdsManager.h"
#include "services/application/ApplicationCommonData.h"
#include "services/notifications/NotificationsEngine.h"
#include "services/widgets/AutoRotateObject.h"
#include "services/widgets/PingPongColor.h"
#include "state/boot/GameDataDocument.h"
#include "state/boot/LevelFinishEvent.h"
#include "state/boot/WaitForAnswer.h"
#include "state/database/BD.h"
#include "state/numbers/NumberText.h"
#include "state/player/Provider.h"
#include "state/save/LoadGame.h"
#include "state/save/SaveGame.h"

REGISTER(StartScene)

namespace {

// Seconds.
constexpr float kRequestTimeout = 10;
constexpr float kWaitBeforeSaveFile = 0.8f;
constexpr float kWaitBeforeConsent = 0.7f;
constexpr float kWaitBeforeReports = 0.5f;
constexpr float kLoadingTime = 3.5f;
constexpr float kWaitBeforeFade = 0.5f;

}  // namespace

void StartScene::OnWake() {
    // Silent until LoadingComplete turns it on again.
    music->node->SetActive(false);
}

void StartScene::OnStart() {
    Provider::Instance()->GetDateTime(kRequestTimeout);
}

void StartScene::StartGame(DateTime loginTime) {
    Provider::Instance()->loginTime = loginTime;
    loadingInformer->At<AutoRotateObject>("Dot").SetEnabled(true);
    Run(GetOnlineGameData());
}

Routine StartScene::GetOnlineGameData() {
    Http& http = Device::Current().http;
    const std::string url = ApplicationCommonData::GetGameDataURL();
    // Offline, or with no address to ask, the version check is skipped and the game starts.
    if (http.IsReachable() && !url.empty()) {
        // The routine keeps the request alive, because WaitForAnswer holds only a reference to it
        // from frame to frame.
        const std::shared_ptr<const HttpRequest> request = http.Get(url);
        co_await WaitForAnswer(*request, kRequestTimeout);
        // Leaves before StagedStart, so no save is loaded and no bar starts; the update notice
        // stays up.
        if (!TakeGameData(*request)) co_return;
    }
    co_await StagedStart();
}

// Only a well-formed document that does not list this version holds the player back. A timeout, a
// failed request or an unreadable answer is logged and start-up goes on.
bool StartScene::TakeGameData(const HttpRequest& request) {
    if (!request.IsDone()) {
        Log::Message("[START SCENE] Get Online Data Timed Out");
        return true;
    }
    const auto document = request.Succeeded() ? GameDataDocument::Parse(request.body) : std::nullopt;
    if (!document) {
        Log::Error("[START SCENE] Error load game data (Error:{})",
                   request.Succeeded() ? "the answer is not a game-data document" : request.error);
        return true;
    }

    // Comes before the version check, so the custom data is added whichever way that goes.
    std::ranges::copy(document->customData, std::back_inserter(Provider::Instance()->customGameData));
    if (document->Accepts(Device::Version())) {
        Log::Message("[START SCENE] Application have actual version");
        return true;
    }
    newVersionInformer->SetActive(true);
    const std::vector<std::string>& versions = document->acceptedVersions;
    Log::Message("[START SCENE] Application need update. New version: {}", versions.empty() ? "" : versions.back());
    return false;
}

Routine StartScene::StagedStart() {
    co_await Wait(kWaitBeforeSaveFile);
    // LOAD runs only when there is a file, and the flag needs both to succeed. LoadingComplete
    // reads it much later to choose the view.
    gameHaveSaveFile = LoadGame::Instance()->HaveSaveFile() && LoadGame::Instance()->LOAD();
    // After the load, so that saving does not begin before the stored progress has been read.
    SaveGame::Instance()->AllowSaving();

    co_await Wait(kWaitBeforeConsent);
    if (Prefs().GetInt(kConsentKey) == 0) {
        ShowGDPR();
        // The routine ends here for good. ConfirmGDPR starts the loading and sends the start event
        // itself.
        co_return;
    }
    StartLoading();

    // StartLoading has initialized the analytics by now, and the events follow after a short
    // pause.
    co_await Wait(kWaitBeforeReports);
    analytics->SendGameStartAnalytic();
    LevelFinishEvent::ReportPending();
}

void StartScene::ShowGDPR() {
    gdprPanel->SetActive(true);
}

void StartScene::ConfirmGDPR() {
    // Stored at once, so that the next start goes past the notice.
    Prefs().SetInt(kConsentKey, 1);
    gdprPanel->SetActive(false);
    // Must come before the start event below, since it initializes the analytics.
    StartLoading();
    analytics->SendGameStartAnalytic();
    VORN::MobileNotifications::NotificationsEngine::Instance()->InitializeMobileNotifications();
    // Adding nothing makes the counters appear in a new player's profile.
    using enum ProfileUpdate::Operation;
    Device::Current().analytics->ReportProfile({{"LevelStarted", Add, 0}, {"WatchedAds", Add, 0}});
}

void StartScene::StartLoading() {
    loadingInformer->At<PingPongColor>("Dot").SetEnabled(false);
    loadingInformer->At<Image>("Dot").color = kWhite;
    loadingInformer->At("_percent").SetActive(true);
    loadingBar->node->SetActive(true);
    loadProcess = true;
    tipText->SetText(Random::Pick(tips).GetTip());
    // The ads are initialized from the callback. It captures a copy of the handle and not this
    // scene.
    Device::Current().host.RequestTrackingConsent([ads = adsManager] { ads->Initialize(); });
    analytics->Initialize();
}

// The bar shows elapsed time and not work done, as the save has been read before it starts. After
// 1.75 of the 3.5 seconds the share is 0.5 and the label shows 50%.
void StartScene::OnFrame(const Frame& frame) {
    if (!loadProcess) return;
    if (_loadTime < kLoadingTime) {
        _loadTime += frame.delta;
    } else {
        // With the flag cleared, later frames return at the top, so the fade is started only once.
        loadProcess = false;
        Run(FadeToBlack());
    }
    const float share = _loadTime / kLoadingTime;
    loadingBar->SetValue(share);
    loadingInformer->At<Label>("_percent").SetText(ShownNumber(std::nearbyint(share * 100)) + "%");
}

Routine StartScene::FadeToBlack() {
    co_await Wait(kWaitBeforeFade);
    black->Play();
}

void StartScene::LoadingComplete() {
    Provider::Instance()->gameStarted = true;
    node->SetActive(false);
    if (gameHaveSaveFile) {
        OpenHub();
    } else {
        OpenTutorial();
    }
    // Made black before its animation plays, so that the new view is covered from the start and
    // then fades in.
    hubBlack->node->Require<Image>().color = kBlack;
    hubBlack->Play("Black_OUT_Fade");
    // Last, because OpenTutorial may have changed the clip.
    music->node->SetActive(true);
}

void StartScene::OpenHub() {
    HubUI::Instance()->Initialize();
    // A banner is loaded only once this world is completed, and only while the player still gets
    // ads.
    const bool bannerIsDue = BD::Instance()->worlds.at(WorldIndex::SecondCampaign)->isCompleted;
    if (Provider::Instance()->showAds && bannerIsDue) adsManager->LoadBanner();
}

void StartScene::OpenTutorial() {
    Provider::Instance()->ShowLevelView();
    // The level has to be set up before the tutorial starts on it.
    GameLevel::Instance()->InitializeLevel(BD::Instance()->worlds.at(WorldIndex::Tutorial));

    Tutorial::Instance()->StartTutorial();
    music->clip = levelAudioClip;
}

void StartScene::ShowPrivacyPolicy() {
    Device::Current().host.OpenUrl(ApplicationCommonData::GetPrivacyPolicyURL());
}

void StartScene::ButtonUpdateGame() {
    Device::Current().host.OpenUrl(ApplicationCommonData::GetCurrentStoreURL());
}

void StartScene::GameNeedUpdate() {
    // Keeps OnFrame from filling the bar further and reaching the fade.
    loadProcess = false;
    loadingInformer->SetActive(false);
    SetEnabled(false);
    At("SafeArea/NewVersionInformer").SetActive(true);
}

std::string StartScene::GetStringValueFromParam(const std::string& param) {
    // The entry must contain a ":", as `value()` throws on an empty result.
    return GameDataDocument::ValueOf(param).value();
}

int StartScene::GetIntValueFromParam(const std::string& param) {
    // The value must also parse as an int; there is no fallback.
    return ParseNumber<int>(GetStringValueFromParam(param)).value();
}
