/*
 * Drives one level. InitializeLevel sets the world, counters, light and first wave; after that
 * OnFrame runs the clocks that release enemies one by one, and StartAdventure and PauseAdventure
 * decide through isPlaying whether those clocks move. A dying enemy reports to KillWaveEnemy,
 * which darkens the light, pays the bonuses and, at the wave's last kill, passes to ClearWave for
 * the next wave or the castle. EndLevel stops the play once, books the result in the world, saves
 * and reports. OnFrame does nothing until InitializeLevel has set currWorld.
 */
#include "level/GameLevel.h"

#include <algorithm>

#include "hub/HubUI.h"
#include "hub/notices/HubAdviceAfterLevelLose.h"
#include "hub/notices/HubLevelCompleteNotification.h"
#include "hub/notices/HubTutorial.h"
#include "level/camera/GameCamera.h"
#include "level/enemies/Enemy.h"
#include "level/hero/Player.h"
#include "level/hero/PlayerController.h"
#include "level/hero/StopZone.h"
#include "level/road/RoadCreator.h"
#include "level/run/EndGold.h"
#include "level/run/EndPanel.h"
#include "level/run/LevelAnalytics.h"
#include "level/run/LevelHud.h"
#include "level/screen/GameUI.h"
#include "level/weather/Rain.h"
#include "level/weather/Snow.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/scene/Input.h"
#include "platform/ui/Image.h"
#include "services/ads/AdOffers.h"
#include "services/widgets/RanOut.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/numbers/Numbers.h"
#include "state/player/BattlePassBD.h"
#include "state/player/GameStatistics.h"
#include "state/player/Provider.h"
#include "state/player/Statistic.h"
#include "state/save/SaveGame.h"
#include "state/worlds/World.h"

REGISTER(GameLevel)

namespace {

constexpr float kStartChestChance = 60;
constexpr float kPauseLockSeconds = 10;
constexpr float kSpawnSpread = 2;
constexpr float kCastleDistance = 25;
constexpr float kNightPreviewShare = 0.8f;
constexpr const char* kLastLevel = "Level2_4";

constexpr int kKillsForCoinBonus = 50;
constexpr int kKillsForGoldBonus = 100;
constexpr int kKillCoinsText = 34;
constexpr int kKillGoldText = 36;
constexpr int kCardCoinsText = 106;
constexpr int kCardGoldText = 107;

constexpr int kPassPointsForFirstVictory = 10;
constexpr int kPassPointsForVictory = 3;
constexpr int kPassPointsForDefeat = 2;
constexpr int kPassPointsForGoldBonus = 1;

// The speed as chosen and saved, and the time scale really applied: step 4 runs at 2.8.
// SwitchGameSpeed walks the table by adding kSpeedIncrement, so the steps have to lie that far
// apart.
struct SpeedStep {
    float step;
    float timeScale;
    /// Slows the hero's damage number, so that it stays readable.
    float minusHpSpeed;
};

constexpr const char* kSpeedKey = "GAME_SPEED";
constexpr float kSpeedIncrement = 0.5f;
constexpr SpeedStep kSpeedSteps[] = {{1, 1, 1},        {1.5f, 1.3f, 0.8f},  {2, 1.6f, 0.65f}, {2.5f, 1.9f, 0.45f},
                                     {3, 2.2f, 0.35f}, {3.5f, 2.5f, 0.35f}, {4, 2.8f, 0.3f}};

float SecondsToFirstShower() {
    return static_cast<float>(Random::Int(7, 50));
}

float SecondsToNextShower() {
    return static_cast<float>(Random::Int(180, 300));
}

HubUI& Hub() {
    return *Provider::Instance()->hubUI;
}

int Income(int upgrade) {
    return Truncate(BD::Instance()->GetIncomeUpgradeValue(upgrade));
}

}  // namespace

void GameLevel::InitializeLevel(World* targetWorld) {
    ui = GameUI::Instance();
    currWorld = targetWorld;
    ++currWorld->playedCount;
    ResetCounters();
    StartLightAndMusic();
    road->CreateStartRoad(currWorld->tiles);
    BeginWave(0);
    StartWeatherClocks();

    player->Initialize();
    const LevelHud hud(*this);
    hud.Reset();
    GameCamera::Instance()->SetCameraFullscreenMode(true);
    SetGameSpeed(Prefs().GetFloat(kSpeedKey, 1));
    coins = currWorld->startCoin + Truncate(BD::Instance()->GetResearchEffectValue(Research::StartCoins));
    ui->UpdateCurrency();
    hud.StartLessons();

    LevelAnalytics::ReportStart(*this);
    // Routines left from an earlier level would otherwise go on next to the two new ones.
    StopRoutines();
    Run(LevelAnalytics::CreateLevelFinishAnalyticEventInMemory(*this));
    Run(LevelAnalytics::GameLevelProgressAnalyticEventLoop(*this));
}

void GameLevel::ResetCounters() {
    levelTime = 0;
    chestShowChance = kStartChestChance;
    pauseCooldownImage->fillAmount = 0;
    endLevelComplete = alreadyResurrected = takenBonusGoldOnEndLevel = false;
    maxEnemies = currWorld->GetMaxEnemiesCount();
    totalEnemyDied = enemyKilledForCoinBonus = enemyKilledForGoldBonus = 0;
    goldCollected = gemsCollected = itemsCollected = chestsOpened = skillsUsedCount = 0;
}

void GameLevel::StartLightAndMusic() {
    Graphics::Current().ambient = currWorld->startAmbienceColor;
    directionalLight->color = currWorld->startDirectionalColor;
    directionalLight->intensity = currWorld->startDirectionalIntensity;
    // Undoes FallIntoNight, which may have left the light off and the torch lit when the last
    // level ended.
    directionalLight->node->SetActive(true);
    player->CancelTorch();
    player->torchLight->range = currWorld->torchlightRange;
    musicSource->clip = currWorld->levelMusic;
    musicSource->Play();
}

void GameLevel::StartWeatherClocks() {
    rain = currWorld->rain;
    snow = currWorld->snow;
    timeToRain = SecondsToFirstShower();
    timeToSnow = SecondsToFirstShower();
}

void GameLevel::OnFrame(const Frame& frame) {
    if (!currWorld) return;
    // Real time, so neither the game speed nor a pause changes how fast it runs.
    levelTime += frame.realDelta;
    if (isPlaying) RunAdventureClocks(frame.delta);
    // Weather goes on while the adventure is paused.
    RunWeatherClocks(frame.delta);
    // Previews the night: the ambience goes 80 % of the way to its end colour, and the directional
    // light goes out at once. The next kill sets the ambience back to its true share.
    if (Input::WentDown(Key::F12)) {
        Graphics::Current().ambient =
            Lerp(currWorld->startAmbienceColor, currWorld->endAmbienceColor, kNightPreviewShare);
        FallIntoNight();
    }
}

void GameLevel::RunAdventureClocks(float seconds) {
    if (IsPauseLocked()) {
        _timeToPauseAvailable -= seconds;
        // With 4 of the 10 seconds left the image is 0.4 full. The clamp catches the last frame,
        // which can take the timer below 0.
        pauseCooldownImage->fillAmount = Clamp01(_timeToPauseAvailable / kPauseLockSeconds);
    }
    // Tested in this order, the timer rests once the wave's last enemy is out, and no entry is
    // made twice.
    if (!_spawnComplete && RanOut(_waveEnemyTimer, seconds)) SpawnWaveEnemy();
    if (_coins150time > 0) _coins150time -= seconds;
    if (_coins500time > 0) _coins500time -= seconds;
}

void GameLevel::RunWeatherClocks(float seconds) {
    if (rain && RanOut(timeToRain, seconds)) {
        node->Require<Rain>().BeginRain();
        timeToRain = SecondsToNextShower();
    }
    if (snow && RanOut(timeToSnow, seconds)) {
        node->Require<Snow>().BeginSnow();
        timeToSnow = SecondsToNextShower();
    }
}

// The lock holds back only a pause asked for here; starting is not locked, and EndLevel calls
// PauseAdventure directly, past the lock.
void GameLevel::SwitchPlayable() {
    if (!isPlaying) {
        StartAdventure();
    } else if (!IsPauseLocked()) {
        PauseAdventure();
    }
}

void GameLevel::StartAdventure() {
    if (endLevelComplete || player->IsDead()) return;
    // Every start, also one after a pause, locks the next pause for 10 seconds of play, as the
    // timer falls only while isPlaying is set.
    _timeToPauseAvailable = kPauseLockSeconds;
    isPlaying = true;
    // When the stop zone holds the hero, the waves and cooldowns run but the hero stands still.
    if (!playerStopZone->isStopping) PlayerController::Instance()->StartMove();
    LevelHud(*this).ShowPlaying();
}

void GameLevel::PauseAdventure() {
    isPlaying = false;
    PlayerController::Instance()->StopMove();
    LevelHud(*this).ShowPaused();
}

void GameLevel::SwitchGameSpeed() {
    // With a researched limit of 2 the calls give 1.5, 2 and then 1 again, since 2.5 is over the
    // limit.
    float speed = Prefs().GetFloat(kSpeedKey, 1) + kSpeedIncrement;
    if (speed > BD::Instance()->GetResearchEffectValue(Research::GameSpeed)) speed = 1;
    SetGameSpeed(speed);
    Prefs().SetFloat(kSpeedKey, speed);
}

void GameLevel::SetGameSpeed(float speed) {
    // Exact comparison works because multiples of 0.5 have no rounding error in a float. A speed
    // outside the table changes nothing.
    const SpeedStep* found = std::ranges::find(kSpeedSteps, speed, &SpeedStep::step);
    if (found == std::end(kSpeedSteps)) return;
    Time::SetScale(found->timeScale);
    LevelHud(*this).ShowSpeed(speed, found->minusHpSpeed);
}

const Wave& GameLevel::CurrentWave() const {
    return currWorld->waves.at(_currWaveIndex);
}

void GameLevel::BeginWave(int index) {
    _currWaveIndex = index;
    _currWaveEnemyIndex = _currWaveEnemyDied = 0;
    _spawnComplete = false;
    // A wave needs at least one enemy, or at() throws here.
    _waveEnemyTimer = CurrentWave().enemies.at(0).spawnTime;
    LevelHud(*this).ShowWave(static_cast<int>(CurrentWave().enemies.size()));
}

void GameLevel::SpawnWaveEnemy() {
    const std::vector<WaveEnemy>& enemies = CurrentWave().enemies;
    const WaveEnemy& entry = enemies.at(_currWaveEnemyIndex);
    const Vec3 position = enemySpawner->Position() + kRight * Random::Float(-kSpawnSpread, kSpawnSpread);
    Node& enemy = entry.enemy.Make(position, enemySpawner->Rotation(), enemyContainer);
    enemy.Require<Enemy>().Initialize(entry.type, entry.hp, entry.power, entry.coinDrop, entry.goldDrop);

    // In a wave of three, index 2 is the last, as 2 + 1 == 3. The index then stays there;
    // otherwise it moves on, and the next entry's spawnTime becomes the wait that follows this
    // spawn.
    _spawnComplete = _currWaveEnemyIndex + 1 == std::ssize(enemies);
    if (!_spawnComplete) _waveEnemyTimer = enemies[++_currWaveEnemyIndex].spawnTime;
}

void GameLevel::KillWaveEnemy() {
    ++_currWaveEnemyDied;
    ++totalEnemyDied;
    Darken(static_cast<float>(totalEnemyDied) / static_cast<float>(maxEnemies));
    PayKillBonuses();
    LevelHud(*this).ShowWaveKills(_currWaveEnemyDied);
    // Has to come last: ClearWave may start the next wave, which puts _currWaveEnemyDied back to 0
    // and makes CurrentWave another wave.
    if (_currWaveEnemyDied == std::ssize(CurrentWave().enemies)) ClearWave();
}

int GameLevel::GetLevelProgressCount() const {
    // 37 of 120 dead gives 30.83 and so 30; the fraction is dropped, never rounded up.
    return Truncate(static_cast<float>(totalEnemyDied) / static_cast<float>(maxEnemies) * 100);
}

void GameLevel::Darken(float share) {
    Graphics::Current().ambient = Lerp(currWorld->startAmbienceColor, currWorld->endAmbienceColor, share);
    directionalLight->intensity = Lerp(currWorld->startDirectionalIntensity, currWorld->endDirectionalIntensity, share);
    if (directionalLight->intensity <= currWorld->lightIntensityForActivateNight) FallIntoNight();
}

void GameLevel::FallIntoNight() {
    directionalLight->node->SetActive(false);
    player->ApplyTorch();
}

// The two counts run on across waves, and each is set to 0 when it fills up: coins are due at
// kills 50, 100 and 150, gold at 100 and 200.
void GameLevel::PayKillBonuses() {
    if (++enemyKilledForCoinBonus >= kKillsForCoinBonus) {
        enemyKilledForCoinBonus = 0;
        PayCoinBonus(Income(IncomeUpgrade::KillCoins), kKillCoinsText);
    }
    if (++enemyKilledForGoldBonus >= kKillsForGoldBonus) {
        // Reset even while the upgrade is closed, so opening it at kill 130 pays first at kill 200
        // and not at once.
        enemyKilledForGoldBonus = 0;
        if (BD::Instance()->incomeUpgrades[IncomeUpgrade::KillGold].opened) {
            PayGoldBonus(Income(IncomeUpgrade::KillGold), kKillGoldText);
        }
    }
}

void GameLevel::PayCoinBonus(int amount, int textId) {
    AddCoins(amount);
    ui->ShowGain(textId, amount, GameUI::kCoinToast);
}

void GameLevel::PayGoldBonus(int amount, int textId) {
    Bag::Instance()->AddGold(amount, true);
    ui->ShowGain(textId, amount, GameUI::kGoldToast);
}

void GameLevel::ClearWave() {
    ++currWorld->wavesCleared;
    player->OfferSkillHint(SkillIndex::Blessing);
    // The last wave keeps its index, so CurrentWave stays valid and _spawnComplete stays true
    // while the hero walks to the castle.
    if (_currWaveIndex + 1 < std::ssize(currWorld->waves)) {
        BeginWave(_currWaveIndex + 1);
        const LevelHud hud(*this);
        hud.AnnounceWave(Income(IncomeUpgrade::WaveCoins), Income(IncomeUpgrade::WaveGold));
        hud.OfferWaveLessons();
    } else {
        Log::Message("Spawn Castle For Victory");
        endCastle.Make(player->node->Position() + kForward * kCastleDistance, road->node->Rotation(), road->node);
    }
    PayForWave();
}

// The two incomes are paid for every wave, the last one too; an active card adds its own amount
// with its own toast.
void GameLevel::PayForWave() {
    BD& bd = *BD::Instance();
    AddCoins(Income(IncomeUpgrade::WaveCoins));
    Bag::Instance()->AddGold(Income(IncomeUpgrade::WaveGold), true);
    if (const BoosterCard& card = bd.boosterCards[Card::WaveCoins]; card.isActive) {
        PayCoinBonus(Truncate(card.GetValue()), kCardCoinsText);
    }
    if (const BoosterCard& card = bd.boosterCards[Card::WaveGold]; card.isActive) {
        PayGoldBonus(Truncate(card.GetValue()), kCardGoldText);
    }
    GameStatistics::Instance()->AddStatisticData(Statistic::kTotalSectors, 1);
    bd.AddAchievementProgress(AchievementIndex::Waves);
    // Heals a percentage of the full health, not of what is left: 5 % of 200 gives 10.
    player->AddHP(PercentOf(player->GetMaxHp(), bd.GetResearchEffectValue(Research::WaveHeal)));
}

void GameLevel::AddCoins(int modificator) {
    coins = SaturatingAdd(coins, modificator);
    ui->UpdateCurrency();
    ui->UpdatePrices();
}

void GameLevel::RemoveCoins(int modificator) {
    AddCoins(-modificator);
}

std::string GameLevel::GetEscortFormationStringInfo() const {
    std::vector<std::string> entries;
    for (int slot = 0; slot < Player::kFirstReserveSlot; ++slot) {
        const Guard* guard = player->guards[slot];
        entries.push_back(guard ? fmt::format("{}: {} [{}]", slot + 1, guard->ident, guard->currLevel + 1)
                                : fmt::format("{}: -", slot + 1));
    }
    return fmt::format("{}", fmt::join(entries, " | "));
}

void GameLevel::EndLevel(bool isVictory, bool playerLeave) {
    if (endLevelComplete) return;
    // Set before anything else, because enemies check it: from here no hit, blow or death counts,
    // and StartAdventure refuses.
    endLevelComplete = true;
    const int upgradesBought = Provider::Instance()->GetTotalTempParamUpgradesCount();

    // The windows first, since each gives back the time scale that it found.
    ui->CloseWindows();
    // Does not touch the saved speed, so the next level starts with the player's choice again.
    SetGameSpeed(1);
    PauseAdventure();
    BD::Instance()->ResetRuntimeSteps();
    musicSource->Stop();
    ClearField();

    const EndGold gold(goldCollected, gemsCollected);
    Bag::Instance()->AddGold(gold.Shares());
    GameStatistics::Instance()->AddStatisticData(Statistic::kTotalKills, static_cast<float>(totalEnemyDied));
    BD::Instance()->AddPerkProgress(PerkIndex::Dreaded, totalEnemyDied);
    EndPanel(*this, isVictory).Show(gold);
    jingleSource->PlayOneShot(isVictory ? victoryJingle : defeatJingle);

    // A player who leaves is booked as defeated; only the report tells the two apart.
    isVictory ? BookVictory() : BookDefeat();
    // Counts the wave in progress: falling in the third wave, index 2, gives 3.
    currWorld->bestSector = std::max(currWorld->bestSector, _currWaveIndex + 1);
    currWorld->maxCompleteProgress = std::max(currWorld->maxCompleteProgress, GetLevelProgressCount());
    if (currWorld->IsTutorial()) Hub().hubTutorial->PrepareWelcome();
    SaveGame::Instance()->SAVE();

    StopRoutines();
    LevelAnalytics::ReportFinish(*this, isVictory ? "win" : playerLeave ? "leave" : "lose", upgradesBought);
}

void GameLevel::ClearField() {
    // Destruction waits for the end of the frame, so the end panel and the report still see the escort.
    player->ForEachGuard([](Guard& guard) { guard.node->Destroy(); });
    player->targets.clear();
    enemyContainer->DestroyChildren();
    effectContainer->DestroyChildren();
    playerStopZone->Clear();
}

void GameLevel::BookVictory() {
    World& world = *currWorld;
    // isCompleted still tells about earlier victories here, which decides between 10 and 3 points
    // and whether the reward is announced. It has to be set after both.
    BattlePassBD::Instance()->AddProgressPoints(world.isCompleted ? kPassPointsForVictory : kPassPointsForFirstVictory);
    if (world.completeReward.work && !world.isCompleted) Hub().levelCompleteNotification->Initialize(world);
    world.isCompleted = true;
    // A bestTime of 0 stands for no victory yet.
    if (world.bestTime == 0 || levelTime < world.bestTime) world.bestTime = levelTime;
    if (world.ident == kLastLevel && Prefs().GetInt(HubUI::kEndGameDialogueKey) == 0)
        Hub().showEndGameDialoguePanel = true;
}

void GameLevel::BookDefeat() {
    BattlePassBD::Instance()->AddProgressPoints(kPassPointsForDefeat);
    BD::Instance()->AddPerkProgress(PerkIndex::Stubborn, 1);
    HubAdviceAfterLevelLose& advice = *Hub().adviceAfterLevelLose;
    if (!currWorld->IsTutorial() && advice.CanShow()) advice.Show();
}

void GameLevel::SendGoldBonusToPlayer(bool isWinPanel) {
    if (!endLevelComplete || takenBonusGoldOnEndLevel) return;
    const EndPanel panel(*this, isWinPanel);
    if (!panel.IsShown()) return;

    // Set before paying, so a second call pays nothing. A call while the panel is hidden has
    // returned above and leaves the bonus open.
    takenBonusGoldOnEndLevel = true;
    const int amount = EndGold(goldCollected, gemsCollected).AdBonus();
    Bag::Instance()->AddGold(amount, true);
    panel.ShowBonusTaken(amount);
    AdOffers::CountWatched();
    BattlePassBD::Instance()->AddProgressPoints(kPassPointsForGoldBonus);
    SaveGame::Instance()->SAVE();
    LevelAnalytics::ReportGoldBonus();
}
