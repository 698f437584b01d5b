#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Single.h"
#include "platform/scene/Template.h"

class AudioSource;
class GameUI;
class Image;
class Light;
class Player;
class RoadCreator;
class StopZone;
class World;
struct Wave;

/// Runs one level from its start to its end: the waves, the coins, the light, the game speed and the rewards.
class GameLevel : public Component, public Single<GameLevel> {
public:
    Handle<Node> enemyContainer;
    Handle<Node> enemySpawner;
    /// The parent of projectiles, drops and loose effects, which the level's end empties.
    Handle<Node> effectContainer;
    Handle<Player> player;
    Template<> endCastle;
    Handle<Node> endLevelPanelHeroAvatarObj;
    Handle<RoadCreator> road;
    Handle<Image> pauseCooldownImage;
    Handle<StopZone> playerStopZone;
    Handle<Light> directionalLight;
    Handle<AudioSource> musicSource;
    Handle<AudioSource> jingleSource;
    Asset<AudioClip> victoryJingle;
    Asset<AudioClip> defeatJingle;

    bool autoPauseWhenHpLow = false;
    bool showSkillsHelp = true;

    Handle<World> currWorld;
    Handle<GameUI> ui;
    /// The hero walks, and the waves and cooldowns run.
    bool isPlaying = false;
    bool endLevelComplete = false;
    bool alreadyResurrected = false;
    bool takenBonusGoldOnEndLevel = false;
    /// The level's own currency, never saved.
    int coins = 15;
    float chestShowChance = 60;
    /// Real time since the start, pauses included.
    float levelTime = 0;

    bool rain = false;
    bool snow = false;
    float timeToRain = 0;
    float timeToSnow = 0;

    int goldCollected = 0;
    int gemsCollected = 0;
    int itemsCollected = 0;
    int chestsOpened = 0;
    int skillsUsedCount = 0;
    int maxEnemies = 0;
    int totalEnemyDied = 0;
    int enemyKilledForCoinBonus = 0;
    int enemyKilledForGoldBonus = 0;
    int levelProgressLimitForAnalyticEventLoop = 20;

    /// The cooldowns of the two exchanges of gold for coins. The income panel starts them.
    float _coins150time = 0;
    float _coins500time = 0;

    void InitializeLevel(World* targetWorld);
    /// Only the first call of a level counts.
    void EndLevel(bool isVictory, bool playerLeave);
    /// Pays once, and only while the end panel offers it.
    void SendGoldBonusToPlayer(bool isWinPanel);

    void SwitchPlayable();
    void StartAdventure();
    void PauseAdventure();
    bool IsPauseLocked() const { return _timeToPauseAvailable > 0; }
    void SwitchGameSpeed();
    void SetGameSpeed(float speed);

    void SpawnWaveEnemy();
    void KillWaveEnemy();
    /// From 0.
    int WaveIndex() const { return _currWaveIndex; }
    /// The share of the level's enemies that are dead, in whole percent.
    int GetLevelProgressCount() const;

    void AddCoins(int modificator);
    /// The caller has made sure that there are enough.
    void RemoveCoins(int modificator);

    /// Such as "1: swordsman1 [3] | 2: - | ...", without the reserve.
    std::string GetEscortFormationStringInfo() const;

    DESCRIBE(GameLevel,
             FIELDS(enemyContainer, enemySpawner, effectContainer, player, endCastle, endLevelPanelHeroAvatarObj, road,
                    pauseCooldownImage, playerStopZone, directionalLight, musicSource, jingleSource, victoryJingle,
                    defeatJingle),
             STATE(autoPauseWhenHpLow, showSkillsHelp, currWorld, isPlaying, endLevelComplete, alreadyResurrected,
                   takenBonusGoldOnEndLevel, coins, chestShowChance, levelTime, rain, snow, timeToRain, timeToSnow),
             STATE(goldCollected, gemsCollected, itemsCollected, chestsOpened, skillsUsedCount, maxEnemies,
                   totalEnemyDied, enemyKilledForCoinBonus, enemyKilledForGoldBonus, _coins150time, _coins500time),
             STATE(_timeToPauseAvailable, _currWaveIndex, _currWaveEnemyIndex, _currWaveEnemyDied, _waveEnemyTimer,
                   _spawnComplete),
             METHODS(InitializeLevel, EndLevel, SendGoldBonusToPlayer, SwitchPlayable, StartAdventure, PauseAdventure,
                     SwitchGameSpeed, SetGameSpeed, AddCoins, RemoveCoins, GetLevelProgressCount,
                     GetEscortFormationStringInfo))

private:
    void OnFrame(const Frame& frame) override;

    void ResetCounters();
    void StartLightAndMusic();
    void StartWeatherClocks();
    void BeginWave(int index);
    const Wave& CurrentWave() const;
    void RunAdventureClocks(float seconds);
    void RunWeatherClocks(float seconds);

    void Darken(float share);
    void FallIntoNight();
    void PayKillBonuses();
    void PayCoinBonus(int amount, int textId);
    void PayGoldBonus(int amount, int textId);
    void ClearWave();
    void PayForWave();

    void ClearField();
    void BookVictory();
    void BookDefeat();

    float _timeToPauseAvailable = 0;
    int _currWaveIndex = 0;
    int _currWaveEnemyIndex = 0;
    int _currWaveEnemyDied = 0;
    float _waveEnemyTimer = 0;
    bool _spawnComplete = false;
};
