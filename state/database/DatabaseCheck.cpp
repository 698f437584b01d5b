/*
 * Walks the database and appends a message for each broken expectation, changing nothing in the
 * database itself. It works in two stages. The first checks list lengths, idents and the shape of
 * single records. The second reads lists by fixed position and adds up bonuses, so it runs only
 * when the first has found nothing. Each limit takes the largest value every listed source can
 * reach, as if all were at their best together, and compares the sum with a cap.
 */
#include "state/database/DatabaseCheck.h"

#include <algorithm>
#include <set>

#include "platform/device/DateTime.h"
#include "state/database/BD.h"
#include "state/items/ItemIdent.h"

namespace {

constexpr size_t kItemGrades = 4;
constexpr size_t kMiniGameTiers = 4;
constexpr float kTopGameSpeed = 4;
constexpr int kPatronProgressOnHubEntry = 250;
// Added in full to the guard discounts, so with a cap of 50 the income upgrade, the card and the
// ring may reach 45 together.
constexpr float kRecruiterDiscount = 5;
constexpr float kDreadedSlowdown = 10;
/// Beyond this, hiring a guard and selling it makes a profit.
constexpr float kMaxGuardDiscount = 50;
constexpr float kMaxSlowdown = 89;
constexpr float kMaxProtection = 95;

class Checker {
public:
    Checker(const BD& bd, Problems& problems) : _bd(bd), _problems(problems) {}

    void Run() {
        // The caller's list may already hold problems, so the first stage is judged by growth and
        // not by emptiness.
        const size_t before = _problems.size();
        CheckLists();
        CheckRecords();
        // What follows reads the lists by position.
        if (_problems.size() > before) return;
        CheckStartValues();
        CheckLimits();
    }

private:
    // The message is built before the call even when the condition holds, so its arguments must be
    // valid in both cases. That is why a missing item is reported by the ident searched for and
    // not through its pointer.
    void Require(bool holds, std::string problem) {
        if (!holds) _problems.push_back(std::move(problem));
    }

    // identOf may be a lambda or a pointer to a member, since std::invoke accepts both. Longer
    // lists pass; only a shortage is reported.
    template <class List, class IdentOf>
    void CheckList(std::string_view name, const List& list, size_t leastCount, IdentOf identOf) {
        Require(list.size() >= leastCount, fmt::format("{} needs {} entries", name, leastCount));
        // Seeding the set makes an empty ident or the text "null" fail the insertion below, just
        // as a duplicate does.
        std::set<std::string> seen = {"", "null"};
        for (const auto& record : list) {
            const std::string ident = std::invoke(identOf, record);
            Require(seen.insert(ident).second, fmt::format("{} cannot save the ident '{}'", name, ident));
        }
    }

    void CheckLists() {
        const auto ident = [](const auto& record) { return record.ident; };
        // The entries of equipItems and worlds are reached through a pointer or handle, unlike the
        // plain records of the other lists.
        const auto componentIdent = [](const auto& component) { return component->ident; };
        CheckList("guards", _bd.guards, GuardIndex::Count, ident);
        CheckList("equipItems", _bd.equipItems, ItemIdent::kAll.size(), componentIdent);
        CheckList("skills", _bd.skills, SkillIndex::Count, &Skill::skillIdent);
        CheckList("heroUpgrades", _bd.heroUpgrades, HeroUpgrade::Count, ident);
        CheckList("formationUpgrades", _bd.formationUpgrades, FormationUpgrade::Count, ident);
        CheckList("incomeUpgrades", _bd.incomeUpgrades, IncomeUpgrade::Count, ident);
        CheckList("boosterCards", _bd.boosterCards, Card::Count, ident);
        CheckList("researches", _bd.researches, Research::Count, ident);
        CheckList("mines", _bd.mines, MineIndex::Count, ident);
        CheckList("buffs", _bd.buffs, BuffIndex::Count, ident);
        CheckList("achievements", _bd.achievements, AchievementIndex::Count, ident);
        CheckList("worlds", _bd.worlds, WorldIndex::Count, componentIdent);
        CheckList("perks", _bd.perks, PerkIndex::Count, ident);
        // Together with the least length above, this fixes the number of worlds at exactly
        // WorldIndex::Count, which is 10.
        Require(_bd.worlds.size() <= WorldIndex::Count, "the campaign map has no place for more worlds");
        for (const auto* table :
             {&_bd.miniGameRewards1, &_bd.miniGameRewards2, &_bd.miniGameRewards3, &_bd.miniGameRewards4}) {
            Require(table->size() == kMiniGameTiers, "a mini-game reward table needs four rows");
        }
    }

    void CheckRecords() {
        for (const char* ident : ItemIdent::kAll) {
            const GameItem* item = _bd.FindItem(ident);
            // The null test comes first, so an item that was not found is reported without being
            // read. The number of grades must match exactly.
            Require(item && item->attributeValues.size() == kItemGrades, fmt::format("{} needs four grades", ident));
        }
        for (const BoosterCard& card : _bd.boosterCards) {
            // Levels run from 0 to kTopLevel, so index 4 must exist and the list needs at least
            // five values.
            Require(card.effectValues.size() > BoosterCard::kTopLevel, card.ident + " needs five effect values");
        }
        for (const Achievement& achievement : _bd.achievements) {
            const size_t tiers = achievement.progressStep.size();
            // The three lists are parallel, one entry per tier. With three progress steps, two
            // gold rewards would be reported.
            Require(achievement.goldReward.size() == tiers && achievement.gemReward.size() == tiers,
                    achievement.ident + " needs both rewards for every tier");
        }
        for (const ResearchItem& research : _bd.researches) {
            // The longest single step counts, not the sum of all steps. Exactly one day already
            // fails, and an item without steps passes because Top gives 0.
            Require(Top(research.steps, &ResearchUpgradeLevel::timeToResearch) < DateTime::kSecondsPerDay,
                    research.ident + " has a step too long for the countdown to show");
        }
    }

    void CheckStartValues() {
        Require(_bd.GetHeroMaxHealth() > 0 && _bd.GetHeroMaxEnergy() > 0, "the hero needs health and energy");
        Require(_bd.GetFormationUpgradeValue(FormationUpgrade::AttackSpeed) > 0 &&
                    _bd.GetFormationUpgradeValue(FormationUpgrade::Distance) > 0,
                "the guards need an attack speed and a detection zone");
        // Position 0 is Power, WaveCoins and Slash. A skill is open when its level is 0 or more.
        Require(_bd.formationUpgrades[0].opened && _bd.incomeUpgrades[0].opened && _bd.skills[0].IsLearned(),
                "the first entry of each upgrade page must be open");
        Require(_bd.guards[GuardIndex::Swordsman].opened && _bd.guards[GuardIndex::Archer].opened,
                "the tutorial hires a swordsman and an archer");
        // An item's currStep is -1 unless the data sets it, and its value is then 0. These three
        // must therefore be given a step of 0 or more in the data.
        for (const int index : {Research::GameSpeed, Research::StartCoins, Research::MaxEnchant}) {
            Require(_bd.researches[index].currStep >= 0, _bd.researches[index].ident + " must start researched");
        }
        Require(_bd.worlds[WorldIndex::Tutorial]->ident == World::kTutorialIdent, "world 1 must be the tutorial");
    }

    void CheckLimits() {
        // The largest value must be exactly 4: steps of 1, 2 and 4 pass, while a top of 3 or 5 is
        // reported.
        Require(TopResearch(Research::GameSpeed) == kTopGameSpeed, "the game-speed research must end at 4");
        // A target of 250 passes and 251 is reported.
        Require(_bd.perks[PerkIndex::Patron].targetProgress <= kPatronProgressOnHubEntry,
                "the advertisement perk cannot be completed");
        Limit("guard discounts", kMaxGuardDiscount,
              TopStep(_bd.incomeUpgrades[IncomeUpgrade::Discount]) + TopCard(Card::Discount) +
                  TopItem(ItemIdent::kWarlordsRing) + kRecruiterDiscount);
        // The constant takes 10 of the 89, which leaves at most 79 for the hero upgrade.
        Limit("enemy slowdowns", kMaxSlowdown, TopHero(HeroUpgrade::EnemySlow) + kDreadedSlowdown);
        // Five sources share one cap of 95. Raising the top of any one, even by adding a step to
        // its ladder, uses up room that the other four need.
        Limit("defences", kMaxProtection,
              TopHero(HeroUpgrade::Defence) + TopResearch(Research::Defence) + TopCard(Card::Defence) +
                  TopItem(ItemIdent::kAmuletProtection) +
                  Top(_bd.skills[SkillIndex::Defence].levels, &SkillLevel::effect));
        Limit("evasions", kMaxProtection,
              TopHero(HeroUpgrade::Evasion) + TopCard(Card::Evasion) + TopItem(ItemIdent::kScoutClothes));
        Limit("damage reductions", kMaxProtection, TopHero(HeroUpgrade::EnemyWeaken) + TopCard(Card::EnemyWeaken));
    }

    void Limit(std::string_view what, float limit, float total) {
        // A total equal to the limit passes.
        Require(total <= limit, fmt::format("{} add up to {} %, more than {} %", what, total, limit));
    }

    template <class List, class ValueOf = std::identity>
    static float Top(const List& list, ValueOf valueOf = {}) {
        // Starting at 0 means that an empty list, or one with only negative values, gives 0.
        float top = 0;
        for (const auto& step : list) top = std::max(top, std::invoke(valueOf, step));
        return top;
    }

    // Takes the largest step and not the last, so a ladder that dips at its end is still judged by
    // its peak.
    static float TopStep(const UpgradeAttribute& upgrade) { return Top(upgrade.steps, &UpgradeStep::value); }
    float TopHero(int index) const { return TopStep(_bd.heroUpgrades[index]); }
    float TopCard(int index) const { return Top(_bd.boosterCards[index].effectValues); }
    float TopResearch(int index) const { return Top(_bd.researches[index].steps, &ResearchUpgradeLevel::value); }
    float TopItem(const char* ident) const {
        // An item is judged at the highest enchant level the research can unlock, so a longer
        // MaxEnchant ladder also raises the totals that include items.
        const int enchant = Truncate(TopResearch(Research::MaxEnchant));
        // The result of FindItem is used without a null test, so this may run only for items known
        // to exist, after the record checks.
        return Top(_bd.FindItem(ident)->attributeValues, [&](const auto& grade) { return grade.ValueAt(enchant); });
    }

    // Both are references, so the database and the list must outlive the checker. Here it lives
    // for a single expression.
    const BD& _bd;
    Problems& _problems;
};

}  // namespace

void CheckDatabase(const BD& bd, Problems& problems) {
    Checker(bd, problems).Run();
}
