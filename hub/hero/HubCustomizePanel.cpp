/*
 * Lets the player try on parts of the flag without changing the one in use. Colors and Emblems
 * each pack their records, cells and indexes into a Choice, and Select, Confirm and Buy work on
 * either. Select moves only the trial index, Confirm copies it to the player's index and saves,
 * and Buy opens a part and then confirms it.
 */
#include "hub/hero/HubCustomizePanel.h"

#include "hub/HubUI.h"
#include "hub/hero/HubHeroPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/analytics/CollectAnalytics.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/PriceLabel.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"
#include "state/shared/Common.h"

REGISTER(HubCustomizePanel)

namespace {

constexpr int kColorGems = 5;
constexpr int kEmblemGems = 15;

template <class Record>
std::vector<bool*> OpenedFlags(Table<Record>& records) {
    // The pointers lead into the table itself, so Buy can open a record through them. They hold
    // only while the table keeps its records in place.
    std::vector<bool*> flags;
    for (Record& record : records) flags.push_back(&record.opened);
    return flags;
}

}  // namespace

void HubCustomizePanel::ShowFlag(const Node& flag, int color, int emblem) {
    flag.At<Image>("Back").sprite = BD::Instance()->flagColors.at(color).sprite;
    flag.At<Image>("Back/Emblem").sprite = BD::Instance()->flagEmblems.at(emblem).sprite;
}

// The two indexes are held by reference, so even a const Choice writes through to the player and
// the panel.
HubCustomizePanel::Choice HubCustomizePanel::Colors() {
    return {.name = "Color",
            .boughtEvent = "buy_flag_color",
            .gems = kColorGems,
            .cells = *colorsContent,
            .opened = OpenedFlags(bd->flagColors),
            .current = provider->currFlagColorIndex,
            .selected = _selectedColor};
}

HubCustomizePanel::Choice HubCustomizePanel::Emblems() {
    return {.name = "Emblem",
            .boughtEvent = "buy_flag_emblem",
            .gems = kEmblemGems,
            .cells = *emblemsContent,
            .opened = OpenedFlags(bd->flagEmblems),
            .current = provider->currFlagEmblemIndex,
            .selected = _selectedEmblem};
}

void HubCustomizePanel::ShowPanel() {
    HubPanel::ShowPanel();
    ResetFlagToDefault();
    node->SetActive(true);
}

void HubCustomizePanel::HidePanel() {
    HubPanel::HidePanel();
    node->SetActive(false);
}

void HubCustomizePanel::ResetFlagToDefault() {
    // The first pass may still draw the flag with the old trial emblem; the second pass puts that
    // right.
    for (const Choice& choice : {Colors(), Emblems()}) Select(choice, choice.current);
}

void HubCustomizePanel::Select(const Choice& choice, int index) {
    // Looked up before anything is changed, so an index out of range throws and leaves the
    // selection as it was.
    const bool opened = *choice.opened.at(index);
    choice.selected = index;
    ShowFlag(*flagParent, _selectedColor, _selectedEmblem);
    for (int i = 0; i < choice.cells.ChildCount(); ++i) {
        const Node& cell = choice.cells.Child(i);
        cell.Child(0).SetActive(i == index);
        cell.Child(2).SetActive(i == choice.current);
        cell.At("Lock").SetActive(!*choice.opened.at(i));
    }

    const auto part = [&](std::string_view role) -> Node& { return At(fmt::format("Window/{}{}", role, choice.name)); };
    part("TextSelected").SetActive(opened && index == choice.current);
    part("ButtonSelect").SetActive(opened && index != choice.current);
    part("ButtonBuy").SetActive(!opened);
    ShowPrice(part("ButtonBuy").At<Label>("_price"), Gems(choice.gems));
}

void HubCustomizePanel::Confirm(const Choice& choice) {
    // A locked part can be tried on but not put into use.
    if (!*choice.opened.at(choice.selected)) return;
    choice.current = choice.selected;
    // Redraws the marks, and also drops a trial of the other kind: confirming a colour while
    // trying on an emblem brings back the emblem in use.
    ResetFlagToDefault();
    Common::Instance()->ApplyHeroFlag();
    SaveGame::Instance()->SAVE();
    HubUI::Instance()->heroPanel->UpdatePanel();
}

void HubCustomizePanel::Buy(const Choice& choice) {
    bool& opened = *choice.opened.at(choice.selected);
    // The flag is tested before the bag, so a part already owned costs nothing.
    if (opened || !bag->TrySpend(Gems(choice.gems))) return;
    // Must come before Confirm, which turns locked parts away. Confirm then saves the payment, the
    // opened part and the choice together.
    opened = true;
    Confirm(choice);
    AudioSounds::Instance()->PlayUnlockSound();
    CollectAnalytics::Instance()->LogEvent(choice.boughtEvent, {{"index", choice.current}});
}
