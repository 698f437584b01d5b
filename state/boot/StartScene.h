#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/device/DateTime.h"
#include "platform/scene/Single.h"
#include "state/boot/LoadingTip.h"
#include "state/database/Table.h"

class AdsManager;
class Animation;
class CollectAnalytics;
class Label;
class Slider;
struct HttpRequest;

/// The boot screen, which drives start-up: the date, the version gate, the save file, consent, the loading bar, and the
/// fade into the hub or, on a first run, the tutorial.
class StartScene : public Component, public Single<StartScene, WhenMissing::Silent> {
public:
    /// The preference that is 1 once the player has accepted the consent notice.
    static constexpr const char* kConsentKey = "GDPR";

    Handle<Node> gdprPanel;
    /// Has the spinner "Dot", "Dot/LocalTimeIndicator" and "_percent".
    Handle<Node> loadingInformer;
    Handle<Slider> loadingBar;
    Handle<Node> newVersionInformer;
    Handle<AdsManager> adsManager;
    Handle<CollectAnalytics> analytics;
    /// The fade to black, whose end calls LoadingComplete, and the fade back in.
    Handle<Animation> black;
    Handle<Animation> hubBlack;
    Handle<AudioSource> music;
    Asset<AudioClip> levelAudioClip;
    Handle<Label> tipText;
    Table<LoadingTip> tips;

    bool loadProcess = false;
    bool gameHaveSaveFile = false;

    /// The date is known: start-up goes on.
    void StartGame(DateTime loginTime);
    void LoadingComplete();

    void ShowGDPR();
    void ConfirmGDPR();
    void ShowPrivacyPolicy();
    void ButtonUpdateGame();
    /// Stops start-up for good at the update notice.
    void GameNeedUpdate();

    /// The value of a "name:value" entry.
    static std::string GetStringValueFromParam(const std::string& param);
    static int GetIntValueFromParam(const std::string& param);

    DESCRIBE(StartScene, FIELDS(gdprPanel, loadingInformer, loadingBar, newVersionInformer, adsManager, analytics),
             FIELDS(black, hubBlack, music, levelAudioClip, tipText, tips),
             STATE(loadProcess, _loadTime, gameHaveSaveFile),
             METHODS(LoadingComplete, ShowGDPR, ConfirmGDPR, ShowPrivacyPolicy, ButtonUpdateGame, GameNeedUpdate))

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame(const Frame& frame) override;

    Routine GetOnlineGameData();
    /// False when the answer says that this version is out of date.
    bool TakeGameData(const HttpRequest& request);
    Routine StagedStart();
    void StartLoading();
    Routine FadeToBlack();
    void OpenHub();
    void OpenTutorial();

    float _loadTime = 0;
};
