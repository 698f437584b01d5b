/*
 * Runs the card screen on records owned by the database and the player's state; the views are
 * rebuilt from them by UpdatePanel. A tap on a card reaches ShowInfoPanel, which remembers the
 * record that the upgrade, equip and unequip buttons then act on. Buying cards is a sequence:
 * StartGetCardProcess pays and raises the counts, StartCardRotate plays the views' animations, and
 * HideGetCardProcess redraws and saves. The other purchases and changes redraw and save in the
 * same call.
 */
#include "hub/cards/HubCardsPanel.h"

#include <algorithm>

#include "hub/HubUI.h"
#include "hub/cards/CardFab.h"
#include "hub/shared/NextStep.h"
#include "hub/shared/ReportedTotal.h"
#include "platform/animation/Animation.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/Tr.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/PriceLabel.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"
#include "state/shared/Common.h"

REGISTER(HubCardsPanel)

namespace {

constexpr Price kSlotPrice = Gems(40);
constexpr Price kOneCardPrice = Gems(25);
constexpr Price kThreeCardsPrice = Gems(65);
constexpr int kFirstUpgradeGems = 15;
constexpr int kUpgradeGemsPerLevel = 5;
/// One less than it needs, so that the card stays owned.
constexpr int kCopiesSpentOnUpgrade = CardFab::kCopiesToUpgrade - 1;
constexpr int kPassPointsPerCopy = 2;

Price UpgradePrice(const BoosterCard& card) {
    // Level 0 costs 15 gems, level 1 costs 20 and level 2 costs 25.
    return Gems(kFirstUpgradeGems + kUpgradeGemsPerLevel * card.cardLevel);
}

int CopiesBought(const BoosterCard& card) {
    return card.cardCount + CardFab::kCopiesToUpgrade * card.cardLevel;
}

std::string EffectOf(const BoosterCard& card) {
    const std::string value = card.GetValueInfo();
    return card.IsMaxUpgrade() ? EffectText(value) : EffectText(value, card.GetNextValueInfo());
}

// The pointers lead to the database's own records, so raising a count through them changes what
// the player owns.
std::vector<BoosterCard*> DrawableCards() {
    std::vector<BoosterCard*> cards;
    for (BoosterCard& card : BD::Instance()->boosterCards) {
        if (!card.IsMaxUpgrade()) cards.push_back(&card);
    }
    return cards;
}

// The views on the table are reused from one purchase to the next. This stops the view's animation
// first and then sets face and back again, whatever the last reveal left.
void LayFaceDown(Node& view, const BoosterCard& card) {
    Node& face = view.Child(0);
    view.Require<Animation>().Stop();
    view.Require<Image>().SetEnabled(true);
    face.SetActive(false);
    view.Child(1).SetActive(true);
    face.Require<Image>().sprite = card.cardIcon;
    face.At<Label>("_name").SetText(Tr(card.nameId));
    view.SetActive(true);
}

}  // namespace

void HubCardsPanel::ShowPanel() {
    HubPanel::ShowPanel();
    UpdatePanel();
    node->SetActive(true);
    HubUI::Instance()->mainMenu->At("BUTTONS/ButtonCards/UnlockIndicator").SetActive(false);
    provider->hubCardsUnlockIndicatorShowed = true;
}

void HubCardsPanel::HidePanel() {
    // A second close stops here, so the total is reported only when an open panel closes.
    if (!node->IsActiveSelf()) return;
    HubPanel::HidePanel();
    node->SetActive(false);
    ReportTotal("Cards Buyed", provider->totalCardsBuyed, GetTotalCardsBuyedCount());
}

void HubCardsPanel::ButtonEscape() {
    // Escape does nothing during the reveal, which has to end through HideGetCardProcess: that is
    // where the statistics come back and the purchase is saved. With the details open, it closes
    // only them.
    if (getCardPanel->IsActiveSelf()) return;
    if (cardInfoPanel->IsActiveSelf()) return cardInfoPanel->SetActive(false);
    HidePanel();
}

void HubCardsPanel::UpdatePanel() {
    for (int i = 0; i < activeSlots->ChildCount(); ++i) UpdateSlot(i);
    UpdateDeck();
    UpdateBuyButtons();
}

void HubCardsPanel::UpdateSlot(int index) {
    const BoosterCardSlot& slot = provider->cardSlots.at(index);
    Node& open = activeSlots->Child(index).Child(0);
    Node& closed = activeSlots->Child(index).Child(1);
    open.SetActive(slot.open);
    closed.SetActive(!slot.open);
    if (!slot.open) return ShowPrice(closed.At<Label>("ButtonBuy/_price"), kSlotPrice);
    Node& holder = open.At("Holder");
    // Emptied even when no card lies in the slot, so that an unequipped card's view goes and a
    // redraw never stacks two.
    Common::RemoveAllChildsInParent(holder);
    if (slot.currCard) cardFab.Make(holder).Require<CardFab>().InitializeFab(*slot.currCard, true, index);
}

void HubCardsPanel::UpdateDeck() {
    Common::RemoveAllChildsInParent(*deckContent);
    for (int i = 0; i < std::ssize(bd->boosterCards); ++i) {
        const BoosterCard& card = bd->boosterCards.at(i);
        // An equipped card is left out because its slot already shows it.
        if (card.cardCount <= 0 || card.isActive) continue;
        cardFab.Make(*deckContent).Require<CardFab>().InitializeFab(card, false, i);
    }
}

void HubCardsPanel::UpdateBuyButtons() {
    ShowPrice(buttonOne->At<Label>("Icon/_price"), kOneCardPrice);
    ShowPrice(buttonThree->At<Label>("Icon/_price"), kThreeCardsPrice);
    // At 0 only the complete text shows, at 1 the single card is on sale, and from 2 the set of
    // three joins it.
    const int wanted = CardsCountForBuy();
    buttonOne->SetActive(wanted > 0);
    buttonThree->SetActive(wanted > 1);
    completeText->SetActive(wanted == 0);
}

void HubCardsPanel::BuyCardSlot(int index) {
    BoosterCardSlot& slot = provider->cardSlots.at(index);
    // The open test comes first, so a second tap on the same slot is not charged. A failed payment
    // leaves everything as it was.
    if (slot.open || !bag->TrySpend(kSlotPrice)) return;
    slot.open = true;
    UpdatePanel();
    SaveGame::Instance()->SAVE();
    AudioSounds::Instance()->PlayUnlockSound();
}

void HubCardsPanel::StartGetCardProcess(int cardCount) {
    const std::vector<BoosterCard*> drawable = DrawableCards();
    // The empty test stands before the payment, so nothing is charged when there is nothing to
    // draw. Any count but 1 pays the price of three.
    if (drawable.empty() || !bag->TrySpend(cardCount == 1 ? kOneCardPrice : kThreeCardsPrice)) return;
    Node& table = getCardPanel->At("PANEL");
    Common::DisableAllChildsInParent(table);
    for (int i = 0; i < cardCount; ++i) {
        // The list is not shortened between draws, so one purchase can bring the same card two or
        // three times; each time adds a copy and takes its own view.
        BoosterCard& card = *Random::Pick(drawable);
        ++card.cardCount;
        LayFaceDown(table.Child(i), card);
    }
    getCardPanel->At<Label>("BattlePass/value").SetText(fmt::format("+{}", kPassPointsPerCopy * cardCount));
    HubUI::Instance()->statsPanel->SetActive(false);
    getCardPanel->SetActive(true);
    table.Require<Animation>().Play(cardCount == 1 ? "DealOne" : "DealThree");
    AudioSounds::Instance()->PlayGetCardSound();
}

void HubCardsPanel::StartCardRotate() {
    for (Node* view : getCardPanel->At("PANEL").Children()) view->Require<Animation>().Play();
}

void HubCardsPanel::HideGetCardProcess() {
    // The draw changed the counts without redrawing, so the deck and the buy buttons are brought
    // up to date here, before the reveal uncovers them.
    UpdatePanel();
    getCardPanel->SetActive(false);
    HubUI::Instance()->statsPanel->SetActive(true);
    SaveGame::Instance()->SAVE();
}

void HubCardsPanel::ShowInfoPanel(const CardFab& fromCardFab) {
    // UpdateInfoPanel uses the result without a test, so the tapped view must carry the ident of a
    // card in the database, as InitializeFab gives it.
    _currInfoCard = bd->FindCard(fromCardFab.cardIdent);
    UpdateInfoPanel();
    cardInfoPanel->SetActive(true);
}

void HubCardsPanel::UpdateInfoPanel() {
    const BoosterCard& card = *_currInfoCard;
    Node& window = cardInfoPanel->At("Window");
    window.At<Label>("HeadBack/Head").SetText(Tr(card.nameId));
    window.At<CardFab>("Card").Show(card);
    window.At<Label>("DescrPanel/Text").SetText(Tr(card.descrLocalizationId));
    window.At<Label>("EffectPanel/Text").SetText(EffectOf(card));

    // Exactly one of the upgrade button, the hint about missing copies and the top level mark is
    // shown.
    const bool upgradable = CardFab::HasCopiesToUpgrade(card);
    window.At("ButtonUpgrade").SetActive(upgradable);
    window.At("NeedCardText").SetActive(!upgradable && !card.IsMaxUpgrade());
    window.At("Max").SetActive(card.IsMaxUpgrade());
    ShowPrice(window.At<Label>("ButtonUpgrade/Icon/_price"), UpgradePrice(card));

    // Here too just one shows: unequip for a card in a slot, otherwise equip when a slot is free,
    // otherwise the text that none is.
    const bool hasRoom = GetFreeCardSlot() >= 0;
    window.At("ButtonUnEquip").SetActive(card.isActive);
    window.At("ButtonEquip").SetActive(!card.isActive && hasRoom);
    window.At("NoActiveSlotsText").SetActive(!card.isActive && !hasRoom);
}

void HubCardsPanel::InfoPanelUpgrade() {
    BoosterCard* card = _currInfoCard;
    // The price depends on the level, so it has to be paid before the level rises. The copies are
    // tested before the payment, so a card short of them costs nothing.
    if (!card || !CardFab::HasCopiesToUpgrade(*card) || !bag->TrySpend(UpgradePrice(*card))) return;
    ++card->cardLevel;
    // 5 copies become 1 and 7 become 3. At 0 UpdateDeck would drop the card.
    card->cardCount -= kCopiesSpentOnUpgrade;
    UpdateInfoPanel();
    UpdatePanel();
    cardInfoPanel->At<Animation>("Window/Card").Play();
    SaveGame::Instance()->SAVE();
}

void HubCardsPanel::InfoPanelEquip() {
    const int free = GetFreeCardSlot();
    if (!_currInfoCard || _currInfoCard->isActive || free < 0) return;
    // The slot's pointer and the card's isActive must change together. UpdateSlot reads the first
    // and UpdateDeck the second: with only the pointer set the card would show twice, with only
    // the flag it would show nowhere.
    provider->cardSlots.at(free).currCard = _currInfoCard;
    _currInfoCard->isActive = true;
    activeSlots->Child(free).Child(0).At("SET_FX").SetActive(true);
    CloseInfoAndSave();
}

void HubCardsPanel::InfoPanelUnEquip() {
    if (!_currInfoCard) return;
    // The record knows only that it is equipped and not where, so the slots are searched for it.
    for (BoosterCardSlot& slot : provider->cardSlots) {
        if (slot.currCard == _currInfoCard) slot.currCard = nullptr;
    }
    _currInfoCard->isActive = false;
    CloseInfoAndSave();
}

void HubCardsPanel::CloseInfoAndSave() {
    UpdatePanel();
    cardInfoPanel->SetActive(false);
    SaveGame::Instance()->SAVE();
}

int HubCardsPanel::GetFreeCardSlot() const {
    const auto& slots = Provider::Instance()->cardSlots;
    // Takes the lowest slot that is both open and empty; a closed one does not count as room.
    const auto free =
        std::ranges::find_if(slots, [](const BoosterCardSlot& slot) { return slot.open && !slot.currCard; });
    return free == slots.end() ? -1 : static_cast<int>(free - slots.begin());
}

int HubCardsPanel::CardsCountForBuy() const {
    constexpr int kCopiesToTop = CardFab::kCopiesToUpgrade * BoosterCard::kTopLevel;
    int wanted = 0;
    // The floor of zero keeps a card with copies to spare from hiding what another one lacks.
    for (const BoosterCard* card : DrawableCards()) wanted += std::max(kCopiesToTop - CopiesBought(*card), 0);
    return wanted;
}

int HubCardsPanel::GetTotalCardsBuyedCount() const {
    int total = 0;
    for (const BoosterCard& card : BD::Instance()->boosterCards) total += CopiesBought(card);
    return total;
}
