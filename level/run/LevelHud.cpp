/*
 * Writes the running level's state onto the level screen: play button, speed, wave bar and wave
 * announcement. It also decides when the tutorial's lessons start or end. The object stores no
 * figures of its own; it reads the level, or takes values as arguments, and passes them to GameUI.
 * Call ShowWave before ShowWaveKills for a new wave, because the percentage depends on the bar's
 * maximum.
 */
#include "level/run/LevelHud.h"

#include "level/GameLevel.h"
#include "level/screen/GameUI.h"
#include "level/screen/IncomePanel.h"
#include "level/tutorial/Tutorial.h"
#include "platform/animation/Animation.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "services/localization/Tr.h"
#include "state/database/BD.h"
#include "state/numbers/NumberText.h"
#include "state/numbers/Numbers.h"
#include "state/player/Provider.h"
#include "state/shared/Common.h"
#include "state/worlds/World.h"

namespace {

constexpr int kWaveText = 39;
constexpr int kFirstWaveWithFlyers = 2;
constexpr const char* kFirstCampaignLevel = "Level1_1";
constexpr const char* kSecondCampaignLevel = "Level1_2";

constexpr Color kPlayingTint{0, 0.7f, 0.8f, 1};
constexpr Color kPausedTint{0.3f, 0.8f, 0, 1};

}  // namespace

// Keeps references to the level and its UI, so both must exist before this object and outlive it.
LevelHud::LevelHud(const GameLevel& level) : _level(level), _ui(*level.ui) {}

void LevelHud::Reset() const {
    _ui.menu->SetActive(true);
    _ui.incomePanel->ResetBuyCoinsCooldowns();
    Common::DisableAllChildsInParent(*_ui.skillsHelperContainer);
    const Provider& provider = *Provider::Instance();
    // The button is offered only if neither buff is active and the world is not the tutorial. It
    // goes away again in ShowPlaying.
    if (!provider.buffGold && !provider.buffChests && !_level.currWorld->IsTutorial()) _ui.buttonBuffs->SetActive(true);
    _ui.HideContentPanel();
}

void LevelHud::StartLessons() const {
    // The ident is compared exactly, capital letter included, unlike the lower-case name that
    // LevelAnalytics uses.
    if (_level.currWorld->ident == kFirstCampaignLevel) _ui.tutorial->StartFirstCampaignLevelHelpTutorial();
    if (_level.currWorld->ident == kSecondCampaignLevel) _ui.tutorial->StartSecondCampaignLevelHelpTutorial();
}

void LevelHud::ShowPlaying() const {
    ShowPlayButton(true);
    _ui.buttonBuffs->SetActive(false);
    // The play button now halts, so no hand may still invite a march; a lesson that resumes the journey ends the
    // hints as a press of that button would.
    _ui.tutorial->FirstCampaignLevelHelpTutorialEnd();
    _ui.tutorial->SecondCampaignLevelHelpTutorialEnd();
}

void LevelHud::ShowPaused() const {
    ShowPlayButton(false);
}

void LevelHud::ShowPlayButton(bool playing) const {
    const Node& button = *_ui.buttonPlayPauseAdventure;
    button.Require<Image>().color = playing ? kPlayingTint : kPausedTint;
    // Child 0 is visible while the level is paused and child 1 while it plays, so exactly one of
    // them is on.
    button.Child(0).SetActive(!playing);
    button.Child(1).SetActive(playing);
}

void LevelHud::ShowSpeed(float step, float minusHpSpeed) const {
    _ui.buttonChangeGameSpeed->At<Label>("_value").SetText("x" + ShownNumber(step));
    // The health bar's animation gets its own speed, which the caller picks apart from the step
    // shown on the button.
    _ui.hpSlider->node->Require<Animation>().SetSpeed("MinusHp", minusHpSpeed);
}

void LevelHud::ShowWave(int enemyCount) const {
    // The maximum has to be set before the kills are shown, since the share is worked out against
    // it.
    _ui.waveSlider->SetMaxValue(static_cast<float>(enemyCount));
    // The index counts from 0 and the label from 1, so the first of ten waves reads 1 / 10.
    _ui.waveSlider->At<Label>("_wave").SetText(fmt::format("{} {}<color=grey><size=20> / {}</size></color>",
                                                           TrUpper(kWaveText), _level.WaveIndex() + 1,
                                                           _level.currWorld->waves.size()));
    ShowWaveKills(0);
}

void LevelHud::ShowWaveKills(int kills) const {
    Slider& bar = *_ui.waveSlider;
    bar.SetValue(static_cast<float>(kills));
    // The fraction is cut, not rounded: on a bar from 0 to 8, 3 kills are 37.5 and read 37%. So
    // 100% appears only when the bar is full.
    bar.At<Label>("_percent").SetText(fmt::format("{}%", Truncate(bar.Share() * 100)));
}

void LevelHud::AnnounceWave(int coins, int gold) const {
    Node& informer = *_ui.newWaveInformer;
    informer.At<Label>("_index").SetText(std::to_string(_level.WaveIndex() + 1));
    informer.At<Label>("REWARD/Silver/_count").SetText(std::to_string(coins));
    informer.At<Label>("REWARD/Gold/_count").SetText(std::to_string(gold));
    if (gold > 0) informer.At("REWARD/Gold").SetActive(true);
    informer.SetActive(true);
}

void LevelHud::OfferWaveLessons() const {
    // Index 2 is the wave shown to the player as 3. The stored flag keeps the lesson from coming
    // back once it is given.
    if (_level.WaveIndex() == kFirstWaveWithFlyers && Prefs().GetInt(Tutorial::kFlyLessonGiven) == 0) {
        _ui.tutorial->ShowFlyTutorial();
    }
    const std::string& ident = _level.currWorld->ident;
    if (ident != kFirstCampaignLevel && ident != kSecondCampaignLevel) return;
    const UpgradeAttribute& health = BD::Instance()->heroUpgrades[HeroUpgrade::Health];
    // The hint appears only if health has not been raised yet, can still be raised and is
    // affordable now, so the player can follow it at once.
    if (health.runtimeStep == 0 && !health.IsMax() && _level.coins >= health.GetUpgradeCoinPrice()) {
        _ui.tutorial->ShowHintUpgradeHealth();
    }
}
