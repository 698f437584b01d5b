/*
 * Draws a booster card's record into its view and passes a tap to the cards panel. InitializeFab
 * notes the ident and the place before drawing, while the details window calls Show alone.
 */
#include "hub/cards/CardFab.h"

#include "hub/HubUI.h"
#include "hub/cards/HubCardsPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/database/BoosterCard.h"
#include "state/items/PriceLabel.h"

REGISTER(CardFab)

bool CardFab::HasCopiesToUpgrade(const BoosterCard& card) {
    // The top level rules a card out whatever it holds; below that, 4 copies fail and 5 pass.
    return !card.IsMaxUpgrade() && card.cardCount >= kCopiesToUpgrade;
}

void CardFab::InitializeFab(const BoosterCard& card, bool isActive, int index) {
    cardIdent = card.ident;
    isActiveCard = isActive;
    slotIndex = index;
    Show(card);
}

void CardFab::Show(const BoosterCard& card) {
    icon->sprite = card.cardIcon;
    countText->node->Parent()->SetActive(!card.IsMaxUpgrade());
    At("Max").SetActive(card.IsMaxUpgrade());
    countText->SetText(fmt::format("{} / {}", card.cardCount, kCopiesToUpgrade));
    countText->color = HasCopiesToUpgrade(card) ? kGreen : kWhite;
    At("UpgradeArrow").SetActive(HasCopiesToUpgrade(card));
    for (int star = 0; star < starsContainer->ChildCount(); ++star) {
        // The level itself counts, so level 0 fills one star and level 2 fills three.
        starsContainer->Child(star).Child(0).SetActive(star <= card.cardLevel);
    }
}

void CardFab::OnPointerClick(const PointerEvent&) {
    HubUI::Instance()->cardsPanel->ShowInfoPanel(*this);
}
