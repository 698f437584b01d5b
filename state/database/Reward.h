#pragma once

#include "platform/data/Asset.h"
#include "platform/data/Describe.h"
#include "platform/ui/Sprite.h"

/// A row of a mini-game's reward table.
struct Reward {
    enum class Type { Silver, Gold, Gem, RandomEquip };

    Type type = Type::Gold;
    int count = 1;

    /// Silver pays nothing, and RandomEquip one item whatever the count.
    void SendRewardToPlayer(bool addInLevelCollected) const;
    Asset<Sprite> GetRewardIcon() const;

    DESCRIBE(Reward, FIELDS(type, count))
};
