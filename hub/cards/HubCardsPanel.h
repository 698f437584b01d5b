#pragma once

#include "hub/HubPanel.h"
#include "platform/scene/Template.h"

class CardFab;
struct BoosterCard;

/// The card slots and the deck: sells slots and random cards, and upgrades, equips and unequips a card.
class HubCardsPanel : public HubPanel {
public:
    /// One child to a slot; its child 0 is the open slot and child 1 the closed one.
    Handle<Node> activeSlots;
    Handle<Node> deckContent;
    Handle<Node> buttonOne;
    Handle<Node> buttonThree;
    /// Takes the buttons' place when no card needs more copies.
    Handle<Node> completeText;
    Handle<Node> cardInfoPanel;
    /// The reveal. Each child of its "PANEL" has a face and then a back.
    Handle<Node> getCardPanel;
    Template<> cardFab;

    void ShowPanel() override;
    void HidePanel() override;
    void ButtonEscape() override;
    void UpdatePanel();

    void BuyCardSlot(int index);
    void BuyOneCard() { StartGetCardProcess(1); }
    void BuyThreeCards() { StartGetCardProcess(3); }
    /// Pays, draws and lays the cards out face down. The purchase is saved when the reveal closes.
    void StartGetCardProcess(int cardCount);
    void StartCardRotate();
    void HideGetCardProcess();

    void ShowInfoPanel(const CardFab& fromCardFab);
    void UpdateInfoPanel();
    void InfoPanelUpgrade();
    void InfoPanelEquip();
    void InfoPanelUnEquip();

    /// -1 when every slot is full or closed.
    int GetFreeCardSlot() const;
    /// The copies that the cards below their top level can still use.
    int CardsCountForBuy() const;
    int GetTotalCardsBuyedCount() const;

    DESCRIBE(HubCardsPanel, BASE(HubPanel), FIELDS(activeSlots, deckContent, buttonOne, buttonThree, completeText),
             FIELDS(cardInfoPanel, getCardPanel, cardFab),
             METHODS(UpdatePanel, BuyCardSlot, BuyOneCard, BuyThreeCards, StartCardRotate, HideGetCardProcess),
             METHODS(InfoPanelUpgrade, InfoPanelEquip, InfoPanelUnEquip, GetFreeCardSlot, CardsCountForBuy),
             METHODS(GetTotalCardsBuyedCount))

private:
    void UpdateSlot(int index);
    void UpdateDeck();
    void UpdateBuyButtons();
    void CloseInfoAndSave();

    /// The record and not its view, which every redraw destroys.
    BoosterCard* _currInfoCard = nullptr;
};
