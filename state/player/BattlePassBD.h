#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"
#include "state/database/Table.h"

/// The two rewards of one pass level.
struct BattlePassReward {
    enum class RewardType { Gold, Gem, RandomEquipItem };

    RewardType regularReward = RewardType::Gold;
    int regularCount = 1;
    int regularItemGrade = 0;
    bool regularComplete = false;
    RewardType premiumReward = RewardType::Gold;
    int premiumCount = 1;
    int premiumItemGrade = 0;
    bool premiumComplete = false;

    DESCRIBE(BattlePassReward,
             FIELDS(regularReward, regularCount, regularItemGrade, premiumReward, premiumCount, premiumItemGrade),
             STATE(regularComplete, premiumComplete))
};

/// The battle pass. Its points are the player's overall progress plus what single actions earn.
class BattlePassBD : public Component, public Single<BattlePassBD> {
public:
    int pointsEarned = 0;
    /// What each level costs on top of those before it.
    std::vector<int> pointsToLevel;
    Table<BattlePassReward> rewards;

    int GetTotalProgressPoints() const;
    /// -1 until the first level is reached.
    int GetProgressLevel() const { return GetStanding().level; }
    int GetCurrLevelProgressPoints() const { return GetStanding().points; }
    /// 0 at the last level.
    int GetTargetLevelProgressPoints() const;
    /// Adds nothing once the last level is reached.
    void AddProgressPoints(int value);

    void OnCheck(Problems& problems) const override;

    DESCRIBE(BattlePassBD, FIELDS(pointsToLevel, rewards), STATE(pointsEarned), METHODS(AddProgressPoints))

private:
    struct Standing {
        int level;
        int points;
    };

    void OnFrame(const Frame& frame) override;

    Standing GetStanding() const;
    bool IsFinished() const { return GetProgressLevel() + 1 == std::ssize(pointsToLevel); }
};
