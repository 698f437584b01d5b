/*
 * Draws the income upgrades through an upgrade list and runs the gold-for-coins exchanges itself,
 * from one table that ties each offer to its timer and cooldown image. The timers live in
 * GameLevel; this code starts, clears and displays them.
 */
#include "level/screen/IncomePanel.h"

#include "level/GameLevel.h"
#include "level/screen/GameUI.h"
#include "level/screen/UpgradeList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/items/Bag.h"
#include "state/items/PriceLabel.h"
#include "state/shared/AudioSounds.h"

REGISTER(IncomePanel)

namespace {

// Member pointers let one loop serve every exchange, so a new one needs a table row, a GameLevel
// timer, an image field and a node named after its coins.
struct Exchange {
    Price price;
    int coins;
    float GameLevel::*timer;
    Handle<Image> IncomePanel::*cooldown;
};

constexpr std::array kExchanges = {
    Exchange{Gold(100), 150, &GameLevel::_coins150time, &IncomePanel::cooldown150},
    Exchange{Gold(400), 500, &GameLevel::_coins500time, &IncomePanel::cooldown500},
};
constexpr float kCooldownSeconds = 250;
constexpr int kCoinsText = 56;

}  // namespace

void IncomePanel::ShowPanel() {
    GameplayContentPanel::ShowPanel();
    UpdateUpgradeContent();
    node->SetActive(true);
}

void IncomePanel::UpdateUpgradeContent() {
    ShowExchangePrices();
    upgradeContent->Redraw();
}

void IncomePanel::UpdateColorPriceOnUpgradeButtons() {
    ShowExchangePrices();
    upgradeContent->TintPrices();
}

void IncomePanel::ButtonUpgradeParam(int index) {
    upgradeContent->Buy(index);
}

void IncomePanel::ButtonBuyCoins(int index) {
    if (index < 0 || index >= std::ssize(kExchanges)) return;
    const Exchange& exchange = kExchanges[index];
    float& timer = *gameLevel.*exchange.timer;
    // The timer is tested first, because TrySpend takes the gold as soon as it succeeds.
    if (timer > 0 || !Bag::Instance()->TrySpend(exchange.price)) return;
    gameLevel->AddCoins(exchange.coins);
    timer = kCooldownSeconds;
    ShowCooldowns();
    ui->ShowGain(kCoinsText, exchange.coins, GameUI::kCoinToast);
    AudioSounds::Instance()->PlayBuyCoinsSound();
}

void IncomePanel::ResetBuyCoinsCooldowns() {
    for (const Exchange& exchange : kExchanges) *gameLevel.*exchange.timer = 0;
    ShowCooldowns();
}

// The image shows the share of the wait still left: 125 of 250 seconds fills half. Clamping keeps
// a timer below zero at an empty image.
void IncomePanel::ShowCooldowns() {
    for (const Exchange& exchange : kExchanges) {
        (this->*exchange.cooldown)->fillAmount = Clamp01(*gameLevel.*exchange.timer / kCooldownSeconds);
    }
}

// The coin amount is part of the node's path, as in "Exchange150", so changing it in the table
// requires renaming the node.
void IncomePanel::ShowExchangePrices() {
    for (const Exchange& exchange : kExchanges) {
        const Node& offer = upgradeContent->At(fmt::format("EXCHANGE/PANEL/Exchange{}", exchange.coins));
        offer.At<Label>("_count").SetText(fmt::format("+{}", exchange.coins));
        ShowPrice(offer.At<Label>("ButtonBuy/_price"), exchange.price);
    }
}
