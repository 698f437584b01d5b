/*
 * Goes through whole tables of BD, showing one record after another in the same panel. Each walk
 * starts a game with enough progress or money for its table, then changes the BD, Bag and
 * Equipment singletons directly between presses. The loops reuse one running game, so a pass has
 * to clear away what would hinder the next.
 */
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/Equipment.h"
#include "tools/playtest/Boot.h"
#include "tools/playtest/tour/Tour.h"

// Every record's name and description in the narrow places that the other walks fill with only one of them.

namespace {

constexpr int kRiches = 900000;

void Open(Tour& tour, const std::string& panel) {
    tour.Press("HubUI.ShowPanel(\"" + panel + "\")");
}

}  // namespace

TOUR_WALK(every_card) {
    StartInHub(tour, {.lastCompletedWorld = WorldIndex::SecondCampaign});
    for (BoosterCard& card : BD::Instance()->boosterCards) {
        card.cardCount = 1;
        Open(tour, "CARDS");
        // The card is looked for as the last child of the deck, which is why the cards without an
        // equip button are taken away again below.
        tour.Press(tour.NodeAt("Content/Deck").Children().back()->Path());
        tour.Visit(card.ident);
        if (tour.CanPress("HubCardsPanel.InfoPanelEquip")) {
            tour.Press("HubCardsPanel.InfoPanelEquip");
            tour.Press("CardFab.OnPointerClick");
            tour.Visit("active");
        } else {
            // With its count left at one, this card would still be in the deck when the next one
            // is looked for.
            card.cardCount = 0;
        }
        // The next pass begins by opening the panel from the hub, so both the card and the panel
        // have to be left.
        tour.PressKey("Escape");
        tour.PressKey("Escape");
    }
}

TOUR_WALK(every_item) {
    StartInHub(tour, {.lastCompletedWorld = kWorldWithBanner});
    for (const auto& kind : BD::Instance()->equipItems) {
        Bag::Instance()->AddGameItem(*kind, 0, BD::Instance()->GetResearchEffectValue(Research::MaxEnchant));
        Open(tour, "EQUIPMENT");
        tour.Press("BagSlotFab.OnPointerClick");
        tour.Visit(kind->ident);
        tour.Press("HubEquipPanel.ItemInfoPanelButtonEquip");
        tour.Visit(kind->ident + "-worn");
        tour.PressKey("Escape");
        // Whatever is worn goes before the next kind arrives, or an item for the same slot would
        // find it taken.
        for (EquipSlot& slot : Equipment::Instance()->equipSlots) {
            if (slot.item) slot.item->node->Destroy();
        }
    }
}

TOUR_WALK(every_refusal) {
    StartInHub(tour, {.lastCompletedWorld = kWorldWithBanner});
    const auto newSword = []() -> GameItem& {
        return Bag::Instance()->AddGameItem(*BD::Instance()->FindItem(ItemIdent::kVornerkerSword));
    };
    // This reference is used again after more swords have been added, so it relies on the bag
    // keeping its items in place in memory.
    const GameItem& spare = newSword();
    // The order of the names matters. Each pass puts on one more new sword while the spare is
    // never put on, so the first picture is taken after one Put and the second after two.
    for (const char* refusal : {"already-worn", "no-slot"}) {
        Equipment::Instance()->GetSlotForEquip(spare)->Put(newSword());
        Open(tour, "EQUIPMENT");
        tour.Press("BagSlotFab.OnPointerClick");
        tour.Visit(refusal);
        tour.PressKey("Escape");
        tour.PressKey("Escape");
    }
}

TOUR_WALK(every_research) {
    const auto unlock = [] {
        for (Achievement& achievement : BD::Instance()->achievements) achievement.currStep = 1;
    };
    // Nothing is earned during the walk, so the gold and gems given here have to last through all
    // the researches.
    StartInHub(tour, {.gold = kRiches, .gems = kRiches, .prepare = unlock});
    Open(tour, "RESEARCH");
    for (const ResearchItem& research : BD::Instance()->researches) {
        tour.Press(research.ident + "/UpgradePanel/ButtonUpgrade");
        tour.Visit(research.ident);
        tour.Press("HubResearchPanel.InstantTeach(0)");
    }
}

TOUR_WALK(every_skill) {
    const auto learnAll = [] {
        // One step short of the last level, so that there is still a next one to show: five levels
        // give index 3 of 0 to 4. A skill needs at least two levels for this.
        for (Skill& skill : BD::Instance()->skills) skill.currLevel = std::ssize(skill.levels) - 2;
    };
    StartInHub(tour, {.prepare = learnAll});
    Open(tour, "UPGRADE");
    tour.Visit("hub");
    // A level is a new start with progress of its own, so the skills are taught again through
    // `prepare`.
    StartInLevel(tour, WorldIndex::SecondCampaign,
                 {.lastCompletedWorld = WorldIndex::FirstCampaign, .prepare = learnAll});
    tour.WaitAndPress("GameUI.SwitchCategory(\"SKILLS\")");
    tour.Visit("level");
}
