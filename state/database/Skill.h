#pragma once

#include "platform/data/Asset.h"
#include "platform/ui/Sprite.h"
#include "services/localization/TextId.h"
#include "state/database/Table.h"

struct SkillLevel {
    /// The price of reaching this level; for the first, of learning the skill.
    int goldPriceForUpgrade = 0;
    int energy = 0;
    float effect = 0;
    float duration = 0;

    DESCRIBE(SkillLevel, FIELDS(goldPriceForUpgrade, energy, effect, duration))
};

/// One of the hero's four skills. Its values can be asked only once it is learned.
struct Skill {
    std::string skillIdent;
    Asset<Sprite> icon;
    TextId nameId;
    /// -1 until learned.
    int currLevel = 0;
    float cooldown = 10;
    Table<SkillLevel> levels;
    /// These hold $lvl, $effect and $duration.
    std::string ruDescr;
    std::string enDescr;

    bool IsLearned() const { return currLevel >= 0; }
    bool IsMax() const { return currLevel >= levels.LastIndex(); }
    int GetEnergyRequired() const { return levels.at(currLevel).energy; }
    float GetEffectValue() const { return levels.at(currLevel).effect; }
    float GetDurationValue() const { return levels.at(currLevel).duration; }
    int GetUpgradeGoldPrice() const { return levels.at(currLevel + 1).goldPriceForUpgrade; }

    std::string GetDescr() const;
    std::string GetDescrWithNextValue() const;

    DESCRIBE(Skill, FIELDS(skillIdent, icon, nameId, currLevel, cooldown, levels, ruDescr, enDescr))

private:
    std::string FillDescr(const std::string& level, const std::string& effect, const std::string& duration) const;
};
