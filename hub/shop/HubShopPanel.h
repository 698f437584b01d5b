#pragma once

#include "hub/HubPanel.h"
#include "platform/data/Asset.h"

class Sprite;

/// The shop: a few daily gifts of gold and gems, and gold for gems. Gold grows with the upgrades bought.
class HubShopPanel : public HubPanel {
public:
    /// What BuyGold takes.
    enum GoldOffer : int { Free, ForAd, ForGems };

    Handle<Node> content;
    Handle<Node> popUp;

    void ShowPanel() override;
    void HidePanel() override;
    void ButtonEscape() override { HidePanel(); }
    void UpdatePanel();
    void UpdateGemsSection();
    void UpdateGoldSection();

    void BuyGold(int index);
    /// There is one offer of gems, 0.
    void BuyGem(int index);
    // Each pays only while a use is left today.
    void SendGoldForFreeToPlayer();
    void SendGoldForAdsToPlayer();
    void SendDiamondsForAdsToPlayer();

    void ShowPopUp(const Asset<Sprite>& sprite, int count);
    bool ShowMenuIndicator() const;

    DESCRIBE(HubShopPanel, BASE(HubPanel), FIELDS(content, popUp), METHODS(UpdatePanel, BuyGold, BuyGem),
             METHODS(SendGoldForFreeToPlayer, SendGoldForAdsToPlayer, SendDiamondsForAdsToPlayer, ShowMenuIndicator))

private:
    int GoldOf(GoldOffer offer) const;
    void PayGold(GoldOffer offer);
    void FinishDeal(const Asset<Sprite>& sprite, int count);
};
