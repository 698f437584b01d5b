#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"
#include "state/database/Achievement.h"
#include "state/database/BoosterCard.h"
#include "state/database/Buff.h"
#include "state/database/EscortGuard.h"
#include "state/database/Flag.h"
#include "state/database/Indices.h"
#include "state/database/Mine.h"
#include "state/database/Perk.h"
#include "state/database/ResearchItem.h"
#include "state/database/Reward.h"
#include "state/database/Skill.h"
#include "state/database/UpgradeAttribute.h"
#include "state/items/GameItem.h"
#include "state/worlds/World.h"

/// The game database: every authored list of balance and content. Its records carry the player's progress too, and
/// never move, so pointers to them hold. Indices.h names the positions that the lookups take.
class BD : public Component, public Single<BD> {
public:
    Table<EscortGuard> guards;
    /// The templates; what the player owns are copies.
    std::vector<Handle<GameItem>> equipItems;
    Table<Skill> skills;
    /// By the present leadership; its length is the greatest leadership.
    std::vector<int> leadershipPrice;
    Table<UpgradeAttribute> heroUpgrades;
    Table<UpgradeAttribute> formationUpgrades;
    Table<UpgradeAttribute> incomeUpgrades;
    Table<BoosterCard> boosterCards;
    Table<ResearchItem> researches;
    Table<Mine> mines;
    Table<Buff> buffs;
    Table<Achievement> achievements;
    Table<FlagColor> flagColors;
    Table<FlagEmblem> flagEmblems;
    std::vector<Handle<World>> worlds;
    Table<Reward> miniGameRewards1;
    Table<Reward> miniGameRewards2;
    Table<Reward> miniGameRewards3;
    Table<Reward> miniGameRewards4;
    std::vector<Asset<Sprite>> heroAvatars;
    Table<Perk> perks;

    // Present values: 0 for what is not opened, not researched or not in a slot.
    int GetSkillEnergyRequired(int index) const { return skills.at(index).GetEnergyRequired(); }
    float GetSkillEffectValue(int index) const { return skills.at(index).GetEffectValue(); }
    float GetSkillDurationValue(int index) const { return skills.at(index).GetDurationValue(); }
    float GetHeroUpgradeValue(int index) const { return heroUpgrades.at(index).GetValue(); }
    float GetFormationUpgradeValue(int index) const { return formationUpgrades.at(index).GetValue(); }
    float GetIncomeUpgradeValue(int index) const { return incomeUpgrades.at(index).GetValue(); }
    float GetResearchEffectValue(int index) const { return researches.at(index).GetValue(); }
    float GetCardEffectValue(int index) const { return boosterCards.at(index).GetValue(); }
    float GetBuffEffectValue(int index) const { return buffs.at(index).GetEffectValue(); }
    /// In seconds.
    float GetBuffDurationValue(int index) const;
    bool PerkIsCompleted(int index) const { return perks.at(index).isCompleted; }
    int GetCompletePerksCount() const;

    // What upgrades, research, cards and perks add up to, in the hub and in a level. Items come on top.
    float GetHeroMaxHealth() const;
    float GetHeroMaxEnergy() const;
    float GetHeroDefence() const;
    float GetHeroEvasion() const;
    /// Percent off the coin prices of level-only steps and of guard levels.
    float GetUpgradeDiscount() const;

    // By ident; nothing when there is none.
    EscortGuard* FindGuard(std::string_view ident);
    ResearchItem* FindResearch(std::string_view ident);
    BoosterCard* FindCard(std::string_view ident);
    GameItem* FindItem(std::string_view ident) const;
    /// A uniformly drawn item template.
    GameItem& RandomItem() const;
    /// Reward table 0 to 3.
    Table<Reward>& MiniGameRewards(int index);

    /// The sum of one kind of step over the hero, formation and income upgrades.
    int CountUpgradeSteps(int UpgradeAttribute::*step) const;
    /// Drops the level-only steps.
    void ResetRuntimeSteps();
    void AddAchievementProgress(int index);
    /// Reaching the target completes the perk for good and shows its pop-up. The caller saves.
    void AddPerkProgress(int index, int value);
    void SetPerkProgress(int index, int value);

    void OnCheck(Problems& problems) const override;

    DESCRIBE(BD, FIELDS(guards, equipItems, skills, leadershipPrice, heroUpgrades, formationUpgrades, incomeUpgrades),
             FIELDS(boosterCards, researches, mines, buffs, achievements, flagColors, flagEmblems, worlds),
             FIELDS(miniGameRewards1, miniGameRewards2, miniGameRewards3, miniGameRewards4, heroAvatars, perks),
             METHODS(AddAchievementProgress, AddPerkProgress, SetPerkProgress))
};
