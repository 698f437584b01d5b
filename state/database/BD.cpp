/*
 * Finds records in the authored lists, adds their values up into the hero's figures, and moves
 * achievements and perks forward. The sums are worked out on each call and not stored, so a
 * changed upgrade or card shows at the next call. Progress is written into the same records that
 * the lookups return. A perk that reaches its target also raises the shared pop-up.
 */
#include "state/database/BD.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/ui/Label.h"
#include "state/database/DatabaseCheck.h"
#include "state/shared/Common.h"

REGISTER(BD)

namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kStubbornHealth = 100;
// CountUpgradeSteps and ResetRuntimeSteps both walk these lists, so a new upgrade list has to be
// added here to be counted and reset.
constexpr std::array kUpgradeLists = {&BD::heroUpgrades, &BD::formationUpgrades, &BD::incomeUpgrades};

// Gives a pointer to the record itself, so changes through it reach the database. The first match
// wins, and null means none.
template <class Record>
Record* FindIn(Table<Record>& records, std::string_view ident) {
    const auto found = std::ranges::find(records, ident, &Record::ident);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

float BD::GetBuffDurationValue(int index) const {
    // The buff's own value is in minutes, so 2 gives 120.
    return buffs.at(index).GetDurationValue() * kSecondsPerMinute;
}

int BD::GetCompletePerksCount() const {
    return static_cast<int>(std::ranges::count_if(perks, &Perk::isCompleted));
}

float BD::GetHeroMaxHealth() const {
    const float health =
        RaisedBy(GetHeroUpgradeValue(HeroUpgrade::Health), GetResearchEffectValue(Research::MaxHealth));
    // The perk's flat 100 is added last, so the research bonus does not raise it.
    return PerkIsCompleted(PerkIndex::Stubborn) ? health + kStubbornHealth : health;
}

float BD::GetHeroMaxEnergy() const {
    return RaisedBy(GetHeroUpgradeValue(HeroUpgrade::Energy), GetResearchEffectValue(Research::MaxEnergy));
}

float BD::GetHeroDefence() const {
    return GetHeroUpgradeValue(HeroUpgrade::Defence) + GetResearchEffectValue(Research::Defence) +
           GetCardEffectValue(Card::Defence);
}

float BD::GetHeroEvasion() const {
    return GetHeroUpgradeValue(HeroUpgrade::Evasion) + GetCardEffectValue(Card::Evasion);
}

float BD::GetUpgradeDiscount() const {
    return GetIncomeUpgradeValue(IncomeUpgrade::Discount) + GetCardEffectValue(Card::Discount);
}

EscortGuard* BD::FindGuard(std::string_view ident) {
    return FindIn(guards, ident);
}

ResearchItem* BD::FindResearch(std::string_view ident) {
    return FindIn(researches, ident);
}

BoosterCard* BD::FindCard(std::string_view ident) {
    return FindIn(boosterCards, ident);
}

GameItem* BD::FindItem(std::string_view ident) const {
    // This list holds handles and not records, so FindIn does not fit it.
    for (GameItem* item : equipItems) {
        if (item->ident == ident) return item;
    }
    return nullptr;
}

GameItem& BD::RandomItem() const {
    return *Random::Pick(equipItems);
}

Table<Reward>& BD::MiniGameRewards(int index) {
    // The array holds pointers to the members, so the reference outlives it. An index outside 0 to
    // 3 throws.
    return *std::array{&miniGameRewards1, &miniGameRewards2, &miniGameRewards3, &miniGameRewards4}.at(index);
}

int BD::CountUpgradeSteps(int UpgradeAttribute::*step) const {
    int sum = 0;
    for (const auto list : kUpgradeLists) {
        // `step` names the counter to add up, so `&UpgradeAttribute::runtimeStep` gives the total
        // of level-only steps.
        for (const UpgradeAttribute& upgrade : this->*list) sum += upgrade.*step;
    }
    return sum;
}

void BD::ResetRuntimeSteps() {
    for (const auto list : kUpgradeLists) {
        for (UpgradeAttribute& upgrade : this->*list) upgrade.runtimeStep = 0;
    }
}

void BD::AddAchievementProgress(int index) {
    int& progress = achievements.at(index).currProgress;
    // Not capped at a tier's target, because the surplus counts towards the next one.
    progress = SaturatingAdd(progress, 1);
}

void BD::AddPerkProgress(int index, int value) {
    // Goes through SetPerkProgress, so that added and set progress follow the same rules of
    // completion.
    SetPerkProgress(index, SaturatingAdd(perks.at(index).currProgress, value));
}

void BD::SetPerkProgress(int index, int value) {
    Perk& perk = perks.at(index);
    // A completed perk is frozen: later values do not lower its progress or bring up the pop-up
    // again.
    if (perk.isCompleted) return;
    // With a target of 10, a value of 12 is stored as 10 and completes the perk. A value of 7 is
    // stored as it is, even when it is lower than before.
    perk.currProgress = std::min(value, perk.targetProgress);
    if (value < perk.targetProgress) return;

    perk.isCompleted = true;
    perk.newIndicator = true;
    Node& popUp = *Common::Instance()->unlockedPerkPopUp;
    popUp.At<Label>("_name").SetText(Tr(perk.nameLocalizId));
    // Off first, so that a perk that follows another gets the pop-up's full time.
    popUp.SetActive(false);
    popUp.SetActive(true);
}

void BD::OnCheck(Problems& problems) const {
    CheckDatabase(*this, problems);
}
