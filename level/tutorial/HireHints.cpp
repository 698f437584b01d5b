/*
 * Leads one pointing hand at a time through a hire. Start shows the menu's hand, Continue swaps
 * the finished step's hand for the next one, and End clears whatever is left. The hands are nodes
 * of the shared UI and are looked up at each call, so the object itself holds just the slot, the
 * row and the running flag.
 */
#include "level/tutorial/HireHints.h"

#include "level/escort/EscortPanel.h"
#include "level/escort/EscortSlot.h"
#include "level/screen/GameUI.h"

namespace {

// Continue takes a plain int, so these values must keep matching the step numbers its callers
// send.
enum Step { kEscortOpened, kSlotPressed, kGuardHired };

Node& MenuHand(const GameUI& ui) {
    return ui.menu->At("ESCORT/ClickHelpInformer");
}

Node& PlayHand(const GameUI& ui) {
    return ui.buttonPlayPauseAdventure->At("ClickHelpInformer");
}

}  // namespace

void HireHints::Start(const GameUI& ui) {
    HideHands(ui);
    MenuHand(ui).SetActive(true);
    _running = true;
}

void HireHints::Continue(const GameUI& ui, int stepComplete) const {
    if (!_running) return;
    switch (stepComplete) {
        case kEscortOpened:
            MenuHand(ui).SetActive(false);
            SlotHand(ui).SetActive(true);
            break;
        case kSlotPressed:
            SlotHand(ui).SetActive(false);
            RowHand(ui).SetActive(true);
            break;
        case kGuardHired:
            // Hidden here as well, so a hire reported without a slot press does not leave this
            // hand on.
            SlotHand(ui).SetActive(false);
            RowHand(ui).SetActive(false);
            PlayHand(ui).SetActive(true);
            break;
    }
}

void HireHints::End(const GameUI& ui) {
    // The play button ends both chains at every press, and the slot's hand has another use.
    if (std::exchange(_running, false)) HideHands(ui);
}

Node& HireHints::SlotHand(const GameUI& ui) const {
    return ui.escortPanel->escortSlots[_slot]->Hint();
}

Node& HireHints::RowHand(const GameUI& ui) const {
    return ui.escortPanel->buyPanelContent->At(_row).At("ButtonBuy/ClickHelpInformer");
}

void HireHints::HideHands(const GameUI& ui) const {
    for (Node* hand : {&MenuHand(ui), &SlotHand(ui), &RowHand(ui), &PlayHand(ui)}) hand->SetActive(false);
}
