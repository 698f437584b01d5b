/*
 * Turns a reward row into a change in the bag, or into the icon that stands for it, by switching
 * on its type.
 */
#include "state/database/Reward.h"

#include "state/items/Bag.h"
#include "state/shared/Common.h"

// The flag is passed on for gold and gems only; a random item ignores it.
void Reward::SendRewardToPlayer(bool addInLevelCollected) const {
    switch (type) {
        case Type::Gold: Bag::Instance()->AddGold(count, addInLevelCollected); break;
        case Type::Gem: Bag::Instance()->AddGem(count, addInLevelCollected); break;
        case Type::RandomEquip: Bag::Instance()->AddRandomEquipItem(); break;
        case Type::Silver: break;
    }
}

Asset<Sprite> Reward::GetRewardIcon() const {
    const Common& common = *Common::Instance();
    switch (type) {
        case Type::Silver: return common.silverHeapSprite;
        case Type::Gold: return common.goldHeapSprite;
        case Type::Gem: return common.gemHeapSprite;
        case Type::RandomEquip: return common.randomEquipSprite;
    }
    // Reached only if type holds a value outside the enum; the icon is then empty.
    return {};
}
