/*
 * Equips the hero and fills the card slots, working through the hub's equipment and cards panels.
 * Both jobs first check whether anything has changed, then clear what is in use and choose again
 * from the whole stock in the order of the lists below. Find turns a picture's name into the path
 * of a cell, and an empty path makes the step that follows do nothing.
 */
#include "tools/playtest/campaign/Outfitter.h"

#include "tools/playtest/campaign/Diary.h"
#include "tools/playtest/campaign/Person.h"

namespace {

constexpr int kItemsToMerge = 3;

/// The best first.
constexpr std::array kItems = {"vornerkerSword", "windWand",    "sniperBow", "ruggedArmor",      "healersRobe",
                               "scoutClothes",   "flamingRing", "spyglass",  "amuletProtection", "warlordsRing"};
constexpr std::array kCards = {"AttackSpeed", "EnemyWeaken", "WaveCoins", "CritChance", "Discount",      "EnergyRegen",
                               "HealthRegen", "WaveGold",    "Defence",   "Evasion",    "DistanceDamage"};

}  // namespace

void Outfitter::Dress() {
    const HubScreen::Panel& panel = HubScreen::kEquipment;
    // Without a dot on the button there is nothing new, and the hero keeps what he wears.
    if (!_hub.Beckons(panel)) return;
    if (_hub.Open(panel, "PANEL/MENU/ButtonForge", "FORGE") &&
        _person.Tap(panel / "FORGE/Window/Item/Container/ButtonGet")) {
        _diary.Note("forged item");
    }
    // Clears the notice of the forged item and closes the forge, which would cover the slots and
    // the bag.
    _hub.Open(panel);
    // Merging and wearing both pick from bags, so what he wears has to come off before them.
    TakeOffEverything();
    MergeItems();
    for (const std::string item : kItems) Wear("items/" + item);
}

void Outfitter::TakeOffEverything() {
    for (const std::string& slot : _person.Rows(HubScreen::kEquipment / "PANEL/Hero/SLOTS")) {
        if (_person.Sees(slot + "/INPUT") && _person.Tap(slot)) {
            _person.Tap(HubScreen::kEquipment / "ItemInfo/Window/ButtonUnEquip");
        }
    }
}

void Outfitter::MergeItems() {
    const std::string button = HubScreen::kEquipment / "PANEL/MENU/ButtonMerge";
    const std::string window = HubScreen::kEquipment / "MERGER/Window";
    // This window is opened without HubScreen's knowledge, so it has to be closed here as well.
    if (!_person.Sees(button + "/Indicator") || !_person.Tap(button)) return;
    const std::string cells = window + "/Bag/List/Content/Cells";
    while (!_person.Rows(cells).empty()) {
        // The list is read again before each tap, as the previous one may have changed it.
        for (int i = 0; i < kItemsToMerge; ++i) _person.Tap(_person.Rows(cells).at(i));
        if (!_person.Tap(window + "/Table/ButtonMerge")) break;
        // The notice of a finished merge would cover the cells for the next round.
        _hub.Acknowledge();
    }
    _person.Tap(window + "/ButtonClose");
}

void Outfitter::Wear(const std::string& picture) {
    // The bag is sorted by grade, so the first is the best.
    const std::string cell = Find(HubScreen::kEquipment / "PANEL/Bag/List/Content/Cells", "Icon", picture);
    if (cell.empty() || !_person.Tap(cell)) return;
    // If the item cannot be put on, its window is closed so that the next search can reach the
    // bag.
    if (!_person.Tap(HubScreen::kEquipment / "ItemInfo/Window/ButtonEquip")) _person.GoBack();
}

void Outfitter::PlayCards() {
    if (!_hub.Open(HubScreen::kCards)) return;
    const std::string deck = HubScreen::kCards / "Window/List/Content/Deck";
    std::vector<std::string> places;
    // Counts the cards in the deck, the open slots and the cards in those slots. Five in the deck
    // and two open slots, one of them filled, make 5 + 2 + 1 = 8.
    size_t choices = _person.Rows(deck).size();
    for (const std::string& slot : _person.Rows(HubScreen::kCards / "Window/Slots")) {
        if (_person.Sees(slot + "/OPEN")) places.push_back(slot + "/OPEN/Holder/Card");
        choices += _person.Sees(slot + "/OPEN") + _person.Sees(slot + "/OPEN/Holder/Card");
    }
    // Stores the new count and compares it with the old. While it stays the same, the chosen cards
    // are left alone.
    if (std::exchange(_cardChoices, choices) != choices) {
        for (const std::string& place : places) UseCard(place, "ButtonUnEquip");
        for (const std::string card : kCards) {
            // A card in the last open place is taken as the sign that the slots are full. Cards
            // that he does not own give an empty path and are passed over.
            if (!_person.Sees(places.back())) UseCard(Find(deck, "Card_Image", "cards/" + card), "ButtonEquip");
        }
    }
    // Done on every visit, since an upgrade can become possible without a new card or slot.
    for (const std::string& place : places) {
        if (_person.Sees(place)) _diary.Note("cards");
        if (_person.Sees(place + "/UpgradeArrow")) UseCard(place, "ButtonUpgrade");
    }
}

void Outfitter::UseCard(const std::string& card, const std::string& button) {
    if (card.empty() || !_person.Tap(card)) return;
    _person.Tap(HubScreen::kCards / "Info/Window/" + button);
    // The window may have closed by itself; going back then would leave the panel instead.
    if (_person.Sees(HubScreen::kCards / "Info")) _person.GoBack();
}

std::string Outfitter::Find(const std::string& list, const std::string& picturePath, const std::string& picture) const {
    for (const std::string& cell : _person.Rows(list)) {
        if (_person.Picture(fmt::format("{}/{}", cell, picturePath)) == picture) return cell;
    }
    return "";
}
