#pragma once

#include "platform/data/Asset.h"
#include "platform/scene/Component.h"
#include "state/worlds/Wave.h"

class AudioClip;

/// What a world's first victory pays, with one random item.
struct CompleteReward {
    /// Whether there is such a reward.
    bool work = false;
    int gold = 0;
    int gem = 0;
    int itemGradeLevel = 0;

    DESCRIBE(CompleteReward, FIELDS(work, gold, gem, itemGradeLevel))
};

/// What the campaign map pays for reaching a wave.
struct SectorReward {
    enum class SectorRewardType { Gold, Gem };

    bool taken = false;
    int targetSector = 0;
    SectorRewardType sectorRewardType = SectorRewardType::Gold;
    int rewardCount = 1;

    DESCRIBE(SectorReward, FIELDS(targetSector, sectorRewardType, rewardCount), STATE(taken))
};

/// A designer's notes on a world's usual enemy; the game does not read them.
struct WaveEnemyForWorldsEditor {
    float spawnTime = 0.1f;
    int coinDrop = 0;
    int goldDrop = 0;
    float groundHp = 0;
    float groundPower = 0;
    float flyHp = 0;
    float flyPower = 0;

    DESCRIBE(WaveEnemyForWorldsEditor, FIELDS(spawnTime, coinDrop, goldDrop, groundHp, groundPower, flyHp, flyPower))
};

/// One level: its road, waves, light and rewards, and the player's records for it.
class World : public Component {
public:
    static constexpr const char* kTutorialIdent = "TutorialWorld";

    std::string ident;
    /// The region, and the position inside it.
    int worldIndex = 0;
    int pathIndexInWorld = 0;
    int startCoin = 30;
    /// Percent.
    float chanceResurrectForAd = 0;

    bool isCompleted = false;
    /// The best share of the enemies killed in one run, in percent.
    int maxCompleteProgress = 0;
    /// The most waves reached in one run.
    int bestSector = 0;
    /// The shortest winning time; 0 while there is none.
    float bestTime = 0;
    int playedCount = 0;
    int wavesCleared = 0;

    std::vector<Template<>> tiles;
    Waves waves;

    /// The light blends from start to end with the share of enemies killed.
    Color startAmbienceColor;
    Color endAmbienceColor;
    Color startDirectionalColor;
    float startDirectionalIntensity = 1;
    float endDirectionalIntensity = 1;
    float lightIntensityForActivateNight = 0.65f;
    float torchlightRange = 15;
    bool rain = false;
    bool snow = false;
    Asset<AudioClip> levelMusic;

    /// Where the campaign map's camera goes when this level is selected.
    Vec3 cameraPosition;
    Vec3 cameraEuler;
    CompleteReward completeReward;
    /// Exactly three, since the save file keeps no more.
    std::array<SectorReward, 3> sectorRewards;

    WaveEnemyForWorldsEditor presetForWorldsEditor;
    std::vector<Template<>> enemyForWorldsEditor;

    bool IsTutorial() const { return ident == kTutorialIdent; }
    int GetMaxEnemiesCount() const;
    bool CanTake(const SectorReward& reward) const { return !reward.taken && bestSector >= reward.targetSector; }
    bool HaveReadyToTakeRewards() const;

    void OnCheck(Problems& problems) const override;

    DESCRIBE(World, FIELDS(ident, worldIndex, pathIndexInWorld, startCoin, chanceResurrectForAd, tiles, waves),
             FIELDS(startAmbienceColor, endAmbienceColor, startDirectionalColor, startDirectionalIntensity),
             FIELDS(endDirectionalIntensity, lightIntensityForActivateNight, torchlightRange, rain, snow, levelMusic),
             FIELDS(cameraPosition, cameraEuler, completeReward, sectorRewards),
             FIELDS(presetForWorldsEditor, enemyForWorldsEditor),
             STATE(isCompleted, maxCompleteProgress, bestSector, bestTime, playedCount, wavesCleared))
};
