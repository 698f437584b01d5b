/*
 * Gathers the texts that game data shows, from items and skills to buffs, mines and guards, then
 * fails on a decimal in them that is a float's rounding error. The Add methods walk the values and
 * append each text to _texts with a label of its origin. The first test runs them all, scans the
 * list with a regex and hands each match to IsNoise. The second test calls ShownNumber directly,
 * on floats whose short texts are known.
 */
#include <regex>

#include "state/numbers/NumberText.h"
#include "tests/state/StateFixture.h"

namespace {

/// Every value that a panel writes, as it writes it, at every grade, enchantment, level and step of the game's data.
class ShownValues : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        StartInHub(*this);
    }

    void Add(std::string where, std::string text) { _texts.emplace_back(std::move(where), std::move(text)); }

    void AddItems() {
        const int enchantLimit = Db().GetResearchEffectValue(Research::MaxEnchant);
        for (const Handle<GameItem>& item : Db().equipItems) {
            // The handle reaches the database's own item, so the loops below change it in place;
            // both levels are copied here and put back after the loops.
            const auto [grade, enchant] = std::pair(item->gradeLevel, item->enchantLevel);
            for (item->gradeLevel = 0; item->gradeLevel < std::ssize(item->attributeValues); ++item->gradeLevel) {
                for (item->enchantLevel = 0; item->enchantLevel <= enchantLimit; ++item->enchantLevel) {
                    const std::string where =
                        fmt::format("{} {}+{}", item->ident, item->gradeLevel, item->enchantLevel);
                    Add(where, item->GetEffectCurrValueInfo());
                    Add(where + " next", item->GetEffectNextValueInfo());
                }
            }
            item->gradeLevel = grade;
            item->enchantLevel = enchant;
        }
    }

    void AddSkills() {
        // A copy by value, so stepping through its levels leaves the database as it was.
        for (Skill skill : Db().skills) {
            for (skill.currLevel = 0; skill.currLevel < std::ssize(skill.levels); ++skill.currLevel) {
                const std::string where = fmt::format("{} {}", skill.skillIdent, skill.currLevel);
                Add(where, skill.GetDescr());
                if (skill.currLevel + 1 < std::ssize(skill.levels)) Add(where + " next", skill.GetDescrWithNextValue());
            }
        }
    }

    void AddRecords() {
        for (ResearchItem research : Db().researches) {
            for (research.currStep = 0; research.currStep < std::ssize(research.steps); ++research.currStep) {
                Add(fmt::format("research {} {}", research.ident, research.currStep), research.GetValueInfo());
            }
        }
        for (BoosterCard card : Db().boosterCards) {
            // The top level itself is included, unlike the step loops, whose size is one past the
            // last index.
            for (card.cardLevel = 0; card.cardLevel <= BoosterCard::kTopLevel; ++card.cardLevel) {
                Add(fmt::format("card {} {}", card.ident, card.cardLevel), card.GetValueInfo());
            }
        }
        for (const Table<UpgradeAttribute>* upgrades :
             {&Db().heroUpgrades, &Db().formationUpgrades, &Db().incomeUpgrades}) {
            for (UpgradeAttribute upgrade : *upgrades) {
                upgrade.opened = true;
                for (upgrade.staticStep = 0; upgrade.staticStep < std::ssize(upgrade.steps); ++upgrade.staticStep) {
                    Add(fmt::format("upgrade {} {}", upgrade.ident, upgrade.staticStep), upgrade.GetValueInfo());
                }
            }
        }
    }

    void AddLadders() {
        // Buff and mine steps are bare numbers, so they go through ShownNumber here.
        const auto addSteps = [&](const std::string& where, const Table<UpgradeStep>& steps) {
            for (int step = 0; step < std::ssize(steps); ++step) {
                Add(fmt::format("{} {}", where, step), ShownNumber(steps[step].value));
            }
        };
        for (const Buff& buff : Db().buffs) {
            addSteps(buff.ident + " effect", buff.effectSteps);
            addSteps(buff.ident + " duration", buff.durationSteps);
        }
        for (const Mine& mine : Db().mines) addSteps(mine.ident + " speed", mine.speedSteps);
        for (EscortGuard guard : Db().guards) {
            for (int level = 0; level <= 20; ++level) {
                // One level for all three upgrades yields three bonuses per pass, which share one
                // label.
                guard.powerUpgrade = guard.critChanceUpgrade = guard.critDamageUpgrade = level;
                for (float bonus : {guard.GetPowerBonus(), guard.GetCritChanceBonus(), guard.GetCritDamageBonus()}) {
                    Add(fmt::format("{} bonus {}", guard.ident, level), ShownNumber(bonus));
                }
            }
        }
    }

    /// A number that a float's rounding has pulled away from the short decimal that it was authored as.
    static bool IsNoise(const std::string& number) {
        const double value = std::stod(number);
        // Counts the fewest significant digits whose decimal lies within the tolerance of the
        // value. With tolerance 0 it still ends, as 17 digits give back a double exactly.
        const auto digitsWithin = [value](double tolerance) {
            int digits = 1;
            while (std::abs(std::stod(fmt::format("{:.{}G}", value, digits)) - value) > tolerance) ++digits;
            return digits;
        };
        // Noise is a value that a shorter decimal matches to within a millionth. 0.15000001 needs
        // 8 digits exactly but 2 within tolerance, so it is noise; 0.15 needs 2 both ways and
        // passes.
        return digitsWithin(1e-6 * std::abs(value)) < digitsWithin(0);
    }

    std::vector<std::pair<std::string, std::string>> _texts;
};

TEST_F(ShownValues, ReadAsTheirAuthoredDecimals) {
    AddItems();
    AddSkills();
    AddRecords();
    AddLadders();
    // Guards against a pass over a near-empty list, in which no bad number could be found.
    ASSERT_GT(_texts.size(), 500);
    // Whole numbers, signs and exponents are left out, so 1.234568E+07 is checked as 1.234568.
    const std::regex number(R"(\d+\.\d+)");
    for (const auto& [where, text] : _texts) {
        for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator();
             ++match) {
            EXPECT_FALSE(IsNoise(match->str())) << where << ": " << text;
        }
    }
}

TEST(ShownNumber, DropsOnlyTheRoundingOfShortDecimals) {
    // The sums carry float error that must not show, while 0.3333333 must keep its seven digits
    // and 100.25 its five.
    const std::pair<float, const char*> cases[] = {
        {0.05f + 0.025f * 2, "0.1"}, {0.1f + 0.05f, "0.15"}, {1.1f * 3, "3.3"},      {0.3333333f, "0.3333333"},
        {12345678, "1.234568E+07"},  {0.00002f, "0.00002"},  {-0.7f - 0.2f, "-0.9"}, {0, "0"},
        {100.25f, "100.25"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ShownNumber(value), text) << value;
}

}  // namespace
