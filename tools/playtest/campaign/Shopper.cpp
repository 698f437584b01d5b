/*
 * Turns gold and gems into upgrades with one WishList per currency, whose pages pair a way to open
 * a part of the hub with the price buttons found there. The constructor builds the pages once;
 * their openers run later, whenever a list looks around or buys. Shop spends the gold first and
 * then the gems, each until the best bargain costs more than the counter shows or nothing is left
 * on sale. Both lists move through the same hub, so an opener must work from wherever the last one
 * ended.
 */
#include "tools/playtest/campaign/Shopper.h"

#include "tools/playtest/campaign/Diary.h"
#include "tools/playtest/campaign/Person.h"

namespace {

using Wishes = std::vector<WishList::Wish>;

/// A row of a list, and what a step of it is worth to him beside a step of the guards' power.
struct Liking {
    std::string row;
    // Prices are divided by it, so it must stay above zero: 60 at a worth of 0.6 weighs as much as
    // 100 at 1.
    double worth;
};

/// Opening something is worth this many steps of it, since it also leads to what comes after it.
constexpr double kWorthOfOpening = 3;

const std::string kLeadership = "Window/Leadership/UpgradeLeadership/Param/ButtonUpgrade";
const std::string kTrain = "Training/Window/ButtonUpgradeRandomParameter/Param/ButtonUpgrade";
const std::string kBooster = "Training/Window/ButtonOpenBooster/Param/ButtonUpgrade";
const std::string kUnlockLine = "Window/Menu/Buy/ButtonUnlock";
const std::string kEnchant = "ItemInfo/Window/ButtonUpgrade";

// Gives two wishes for each row, its upgrade and its opening; one that is not on sale gets the
// price 0 and drops out of the choice. An opening for 300 weighs 300 / 3 = 100, like a step of
// worth 1 for 100.
Wishes Parameters(const std::string& tab, const std::vector<Liking>& likings) {
    Wishes wishes;
    for (const auto& [name, worth] : likings) {
        const std::string row = fmt::format("Window/Pages/{}/List/Content/{}", tab, name);
        wishes.push_back({row + "/Param/Panel/ButtonUpgrade", worth});
        wishes.push_back({row + "/Open/ButtonOpen", kWorthOfOpening});
    }
    return wishes;
}

// The locks go by number and not by name, so the likings must stand in the order of the locks:
// "Cure", third in GoldPages, is opened at LOCK2.
Wishes Skills(const std::vector<Liking>& likings) {
    const std::string list = "Window/Pages/ACTION/List/Content";
    Wishes wishes = {{kLeadership, 4}};
    for (size_t i = 0; i < likings.size(); ++i) {
        const auto& [name, worth] = likings[i];
        wishes.push_back({fmt::format("{}/{}/UPGRADE_PANEL/ButtonUpgrade", list, name), worth});
        // Only the opening carries a milestone, so later upgrades of the skill leave no note in
        // the diary.
        wishes.push_back({fmt::format("{}/LOCK{}/OPEN_PANEL/ButtonUpgrade", list, i), kWorthOfOpening, name});
    }
    return wishes;
}

Wishes Researches(const std::vector<Liking>& likings) {
    Wishes wishes;
    for (const auto& [name, worth] : likings) {
        wishes.push_back({"Window/List/Content/" + name + "/UpgradePanel/ButtonUpgrade", worth, "research"});
    }
    return wishes;
}

std::string Step(const std::string& ladder) {
    return "Window/" + ladder + "/Param/ButtonUpgrade";
}

// Takes the wishes by value, so that their paths can be completed in place before they move into
// the page.
WishList::Page PageIn(const HubScreen::Panel& panel, Wishes wishes, std::function<bool()> open) {
    for (WishList::Wish& wish : wishes) wish.button = panel / wish.button;
    return {std::move(open), std::move(wishes)};
}

}  // namespace

// The openers made here hold a pointer to this object, so it must stay where it was built. They do
// not run yet, and so may refer to _trainee, which is constructed last.
Shopper::Shopper(Person& person, Diary& diary, HubScreen& hub)
    : _person(person), _diary(diary), _hub(hub), _forGold(person, GoldPages()), _forGems(person, GemPages()) {}

std::vector<WishList::Page> Shopper::GoldPages() {
    const HubScreen::Panel& gear = HubScreen::kEquipment;
    return {
        UpgradesPage("ACTION", Skills({{"Slash", 1.2}, {"Defence", 0.6}, {"Cure", 0.8}, {"Blessing", 1.5}})),
        UpgradesPage("HERO", Parameters("HERO", {{"Health", 0.7},
                                                 {"HealthRegen", 0.4},
                                                 {"Energy", 0.3},
                                                 {"EnergyRegen", 0.4},
                                                 {"Defence", 0.3},
                                                 {"Evasion", 0.3},
                                                 {"EnemySlow", 0.4},
                                                 {"EnemyWeaken", 0.4}})),
        UpgradesPage("ESCORT", Parameters("ESCORT", {{"Power", 1},
                                                     {"AttackSpeed", 1},
                                                     {"Distance", 0.6},
                                                     {"DistanceDamage", 0.15},
                                                     {"CritChance", 0.5},
                                                     {"CritDamage", 0.5}})),
        UpgradesPage("INCOME", Parameters("INCOME", {{"WaveCoins", 0.7},
                                                     {"KillCoins", 0.4},
                                                     {"WaveGold", 0.4},
                                                     {"KillGold", 0.3},
                                                     {"BossCoins", 0.3},
                                                     {"Discount", 0.6}})),
        GuardPage("barbarian", {{kUnlockLine, 4}}),
        GuardPage("wizard", {{kUnlockLine, 4}}),
        TrainingPage("swordsman", {{kTrain, 0.3}}),
        TrainingPage("archer", {{kTrain, 0.3}}),
        TrainingPage("barbarian", {{kTrain, 0.5}}),
        TrainingPage("wizard", {{kTrain, 0.5}}),
        ResearchPage(Researches({{"StartCoins", 1},
                                 {"MaxHealth", 1},
                                 {"CritChance", 1},
                                 {"CritDamage", 1},
                                 {"GoldBonus", 1.5},
                                 {"MaxEnchant", 1},
                                 {"WaveHeal", 1}})),
        WindowPage(gear, "PANEL/Hero/SLOTS/Slot0", "ItemInfo", {{kEnchant, 0.5}}),
        WindowPage(gear, "PANEL/Hero/SLOTS/Slot1", "ItemInfo", {{kEnchant, 0.5}}),
        WindowPage(gear, "PANEL/MENU/ButtonForge", "FORGE", {{"FORGE/Window/STOP_PANEL/ButtonOpen", 4, "forge"}}),
        PanelPage(HubScreen::kMines, {{"Window/Gem/STOP_PANEL/ButtonOpenMine", 5, "gem mine"}}),
    };
}

// The research slot is on a plain PanelPage, because ResearchPage would not open while no slot is
// idle, just when another slot is of use.
std::vector<WishList::Page> Shopper::GemPages() {
    Wishes cards = {{"Window/Buy/ButtonThree", 1}};
    for (int slot = 2; slot <= 5; ++slot)
        cards.push_back({fmt::format("Window/Slots/Slot{}/CLOSED/ButtonBuy", slot), 1});
    return {
        PanelPage(HubScreen::kMines, {{Step("Gold/UpgradeCapacity"), 0.6}, {Step("Gold/UpgradeSpeed"), 0.2}}),
        PanelPage(HubScreen::kBuffs, {{Step("Gold/UpgradeEffect"), 0.8}, {Step("Chests/UpgradeEffect"), 0.5}}),
        PanelPage(HubScreen::kCards, cards),
        PanelPage(HubScreen::kResearch, {{"Window/Slots/Slot2/CLOSED/ButtonTeach", 2}}),
        TrainingPage("barbarian", {{kBooster, 1}}),
        TrainingPage("wizard", {{kBooster, 1}}),
    };
}

void Shopper::Shop() {
    Spend(_forGold, "HubUI/Stats/Gold/_value");
    Spend(_forGems, "HubUI/Stats/Gems/_value");
}

void Shopper::Spend(WishList& wishes, const std::string& counter) {
    wishes.LookAround();
    // Best does not look at what he has. With 80 in hand, a step for 100 at worth 2 (50) ends the
    // loop, though one for 60 at worth 1 (60) is within reach.
    for (auto best = wishes.Best(); best && best->price <= _person.Number(counter); best = wishes.Best()) {
        const std::string& milestone = wishes.WishOf(*best).milestone;
        if (!wishes.Buy(*best)) {
            // Without this the same bargain would come up again and the loop might not end. The
            // page gets prices again at the next LookAround.
            wishes.Forget(best->page);
        } else if (!milestone.empty()) {
            _diary.Note(milestone);
        }
    }
}

WishList::Page Shopper::PanelPage(const HubScreen::Panel& panel, Wishes wishes) {
    return PageIn(panel, std::move(wishes), [this, panel] { return _hub.Open(panel); });
}

WishList::Page Shopper::WindowPage(const HubScreen::Panel& panel, const std::string& button, const std::string& window,
                                   Wishes wishes) {
    return PageIn(panel, std::move(wishes), [=, this] { return _hub.Open(panel, button, window); });
}

WishList::Page Shopper::UpgradesPage(const std::string& tab, Wishes wishes) {
    const HubScreen::Panel& panel = HubScreen::kUpgrades;
    return PageIn(panel, std::move(wishes), [=, this] {
        return _hub.Open(panel) &&
               (_person.Sees(panel / "Window/Pages/" + tab) || _person.Tap(panel / "Window/Tabs/" + tab));
    });
}

WishList::Page Shopper::GuardPage(const std::string& line, Wishes wishes) {
    const HubScreen::Panel& panel = HubScreen::kGuards;
    return PageIn(panel, std::move(wishes),
                  [=, this] { return _hub.Open(panel) && _person.Tap(panel / "Window/Selector/" + line); });
}

WishList::Page Shopper::TrainingPage(const std::string& line, Wishes wishes) {
    const HubScreen::Panel& panel = HubScreen::kGuards;
    return PageIn(panel, std::move(wishes), [=, this, choose = GuardPage(line, {}).open] {
        // The training window has the same path for every line, so only _trainee tells whose it
        // is. The exchange comes first in order to note the line even when the window is shut.
        // From the swordsman to the archer the names differ, and the archer is chosen first; a
        // second visit in a row with the window still open skips that.
        const bool isThere = std::exchange(_trainee, line) == line && _person.Sees(panel / "Training");
        return (isThere || choose()) && _hub.Open(panel, "Window/Menu/Summary/ButtonUpgrade", "Training");
    });
}

// Counts as not opened while no slot is idle, so LookAround notes no prices and the researches do
// not compete.
WishList::Page Shopper::ResearchPage(Wishes wishes) {
    const HubScreen::Panel& panel = HubScreen::kResearch;
    return PageIn(panel, std::move(wishes), [=, this] {
        const auto isIdle = [&](const std::string& slot) { return _person.Sees(slot + "/OPENED/Idle"); };
        return _hub.Open(panel) && std::ranges::any_of(_person.Rows(panel / "Window/Slots"), isIdle);
    });
}
