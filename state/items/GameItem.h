#pragma once

#include "platform/data/Asset.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"
#include "services/localization/TextId.h"
#include "state/database/Table.h"

/// An item's numbers at one grade.
struct ItemGradeAttributeValue {
    float attributeMainValue = 0;
    float attributeBonusForEnchant = 0;
    int goldForEnchant = 0;
    int goldForSell = 0;
    int gemsForSell = 0;

    float ValueAt(int enchantLevel) const { return attributeMainValue + attributeBonusForEnchant * enchantLevel; }

    DESCRIBE(ItemGradeAttributeValue,
             FIELDS(attributeMainValue, attributeBonusForEnchant, goldForEnchant, goldForSell, gemsForSell))
};

/// A piece of equipment: a template of the database, or the player's copy of one in the bag or in a slot.
class GameItem : public Component {
public:
    enum class ItemType { Weapon, Wear, Accessory };
    enum class Attribute {
        EscortPower,
        EscortSpeed,
        EscortDistance,
        EscortCritChance,
        EscortCritDamage,
        GuardsDiscount,
        HeroHealth,
        HeroDefence,
        HeroEvasion,
        HeroRegenHP,
        SkillsCooldown,
        BonusGoldForTrip
    };

    std::string ident;
    Asset<Sprite> icon;
    ItemType itemType = ItemType::Accessory;
    TextId nameLocalizID;
    TextId descrLocalizID;
    int gradeLevel = 0;
    int enchantLevel = 0;
    /// Only a note for designers: effects go by ident.
    Attribute attribute = Attribute::HeroHealth;
    Table<ItemGradeAttributeValue> attributeValues;
    bool isPercent = false;
    bool isNew = true;

    float GetAttributeValue() const { return Grade().ValueAt(enchantLevel); }
    /// With the flag, an enchanted item's name ends in " +3".
    std::string GetItemName(bool withGradeLevel) const;
    std::string GetItemAttributeDescription() const;
    std::string GetEffectCurrValueInfo() const { return EffectText(enchantLevel); }
    std::string GetEffectNextValueInfo() const { return EffectText(enchantLevel + 1); }

    /// The gold price of the next enchantment.
    int GetUpgardePrice() const;
    /// Whether research allows no further enchantment.
    bool IsAtEnchantLimit() const;
    /// Whether it is below that limit and the wallet can pay.
    bool CanItemEnchant() const;
    int GetGoldSellPrice() const;
    int GetGemSellPrice() const;

    /// Takes it from the bag at once and destroys it. An equip slot is the caller's to empty.
    void Discard();

    DESCRIBE(GameItem, FIELDS(ident, icon, itemType, nameLocalizID, descrLocalizID, gradeLevel, enchantLevel),
             FIELDS(attribute, attributeValues, isPercent, isNew))

private:
    const ItemGradeAttributeValue& Grade() const { return attributeValues.at(gradeLevel); }
    std::string EffectText(int enchant) const;
};
