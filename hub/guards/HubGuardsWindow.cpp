/*
 * Runs the hub's guards window, where the player opens guard kinds, upgrades their parameters,
 * draws boosters and colours them. The chosen kind is kept as an ident in activeGuard, and Kind()
 * looks it up in BD for the methods that show or change it. SwitchGuard redraws the main view,
 * UpdateUpgradeWindow the upgrade window. Purchases test their conditions, spend, change the kind,
 * redraw and save; a booster draw does its change and its save at the end of a coroutine, after
 * the roulette has stopped.
 */
#include "hub/guards/HubGuardsWindow.h"

#include <array>

#include "hub/GuardModel.h"
#include "hub/HubUI.h"
#include "hub/guards/BoosterRoulette.h"
#include "hub/shared/ReportedTotal.h"
#include "level/guards/Guard.h"
#include "platform/animation/Animation.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "services/ads/AdOffers.h"
#include "services/analytics/CollectAnalytics.h"
#include "services/localization/Tr.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/PriceLabel.h"
#include "state/numbers/NumberText.h"
#include "state/player/BattlePassBD.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"

REGISTER(HubGuardsWindow)

namespace {

constexpr const char* kFirstKind = "swordsman";
constexpr const char* kHintShownKey = "TUTORIAL_GUARDS_UPGRADE_HELP";

constexpr int kFirstUpgradeGold = 200;
constexpr int kUpgradeGoldPerLevel = 100;
constexpr Price kBoosterUnlockPrice = Gems(30);
constexpr Price kBoosterChangePrice = Gems(10);
constexpr Price kColoringPrice = Gems(15);

constexpr int kKindPassPoints = 15;
constexpr int kUpgradePassPoints = 2;
constexpr int kBoosterUnlockPassPoints = 4;
constexpr int kBoosterChangePassPoints = 1;

constexpr float kOtherBoosterAlpha = 0.3f;
/// By EscortGuard::Booster.
constexpr std::array kBoosterTexts = {188, 190, 191, 192};

// Ties a parameter's level field to a node name. The name finds the slider in both the summary and
// the upgrade window and also picks the animation played after an upgrade, so the three must
// agree.
struct Parameter {
    const char* slider;
    int EscortGuard::*level;
};

constexpr std::array<Parameter, 4> kParameters = {{{"Power", &EscortGuard::powerUpgrade},
                                                   {"Speed", &EscortGuard::speedUpgrade},
                                                   {"CritChance", &EscortGuard::critChanceUpgrade},
                                                   {"CritDamage", &EscortGuard::critDamageUpgrade}}};

// Rises with all upgrades of the kind together, whichever parameters they went to: the first costs
// 200 gold, and with five bought the next costs 200 + 100 * 5 = 700.
Price UpgradePrice(const EscortGuard& kind) {
    return Gold(kFirstUpgradeGold + kUpgradeGoldPerLevel * kind.GetUpgradeCount());
}

bool CanUpgrade(const EscortGuard& kind) {
    return kind.GetUpgradeCount() < EscortGuard::kMaxUpgradeCount;
}

/// Its place in a row of the three boosters, or -1.
int BoosterPlace(const EscortGuard& kind) {
    // Booster value 2 has place 1. BoosterSelectPROCESS adds the 1 back when it stores the winner.
    return static_cast<int>(kind.activeBooster) - 1;
}

std::string BoosterName(const EscortGuard& kind) {
    return Tr(kBoosterTexts.at(static_cast<int>(kind.activeBooster)));
}

void ShowLevels(const Node& sliders, const EscortGuard& kind) {
    for (const Parameter& parameter : kParameters) {
        sliders.At<Slider>(parameter.slider).SetValue(static_cast<float>(kind.*parameter.level));
    }
}

void ShowLevelTable(const Node& table, const std::string& name, const Guard& guard) {
    table.At<Label>("Name").SetText(name);
    table.At<Image>("Portrait/Icon").sprite = guard.icon;
    table.At<Label>("Leadership/_value").SetText(std::to_string(guard.leadership));
    // "LEVELS" needs a child for each of the guard's upgrades.
    for (int i = 0; i < std::ssize(guard.upgrades); ++i) {
        const Node& level = table.At("LEVELS").Child(i);
        level.At<Label>("Price/_value").SetText(std::to_string(guard.upgrades[i].cost));
        level.At<Label>("Power/_value").SetText(ShownNumber(guard.upgrades[i].power));
    }
}

}  // namespace

// Returns a reference to the kind that FindGuard found, so callers change it in place. An unknown
// ident throws instead of giving a null to check.
EscortGuard& HubGuardsWindow::Kind() const {
    EscortGuard* kind = BD::Instance()->FindGuard(activeGuard);
    if (!kind) throw std::logic_error(fmt::format("there is no guard kind '{}'", activeGuard));
    return *kind;
}

void HubGuardsWindow::ShowWindow() {
    // Fills the window for the first kind before SetOpen makes it visible.
    SwitchGuard(kFirstKind);
    SetOpen(true);
    // The hint shows on the first opening only: the key is read here before the next line sets it
    // to 1, and later openings find that 1.
    upgradeClickHelper->SetActive(Prefs().GetInt(kHintShownKey, 0) == 0);
    Prefs().SetInt(kHintShownKey, 1);
}

void HubGuardsWindow::HideWindow() {
    // A call on a closed window must not turn the hub's menus back on or report the total again.
    if (!node->IsActiveSelf()) return;
    SetOpen(false);
    ReportTotal("Guard Upgrades Buyed", Provider::Instance()->totalGuardUpgradesBuyed,
                GetTotalGuardUpgradesBuyedCount());
}

// Swaps the hub's main view and this window, so the two groups of nodes take opposite states. Each
// child of the stats panel must have a third child, which is the one switched.
void HubGuardsWindow::SetOpen(bool open) {
    HubUI& hub = *HubUI::Instance();
    hub.mainMenu->SetActive(!open);
    hub.miniMenu->SetActive(!open);
    // The counters' buttons would open a panel over this window.
    for (const Node* counter : hub.statsPanel->Children()) counter->Child(2).SetActive(!open);
    mainScreen->SetActive(!open);
    guardsScreen->SetActive(open);
    hubLight->SetActive(open);
    node->SetActive(open);
    // What was bought here may have earned a level of the battle pass.
    if (!open) hub.UpdateHubIndicators();
}

int HubGuardsWindow::GetTotalGuardUpgradesBuyedCount() const {
    int total = 0;
    for (const EscortGuard& kind : BD::Instance()->guards) total += kind.GetUpgradeCount();
    return total;
}

void HubGuardsWindow::SwitchGuard(const std::string& ident) {
    activeGuard = ident;
    const EscortGuard& kind = Kind();
    for (const Node* tab : selector->Children()) {
        // A tab is matched to its kind by node name. The name must be an ident known to BD, since
        // the next line uses FindGuard's result without a null test.
        tab->Require<Image>().color = tab->name == ident ? activeColor : normalColor;
        tab->At("Lock").SetActive(!BD::Instance()->FindGuard(tab->name)->opened);
    }
    // Must run before ShowColors, which reads the palette from the first preview model.
    ShowPreviews();
    ShowColors();
    ShowSummary();
    // An opened kind shows these two menu entries, a closed one the purchase panel with its price.
    menu->Child(1).SetActive(kind.opened);
    menu->Child(2).SetActive(kind.opened);
    ShowPrice(buyPanel->At<Label>("ButtonUnlock/_price"), Gold(kind.priceForOpen));
    buyPanel->SetActive(!kind.opened);
}

void HubGuardsWindow::ShowPreviews() {
    const EscortGuard& kind = Kind();
    const std::array models = {&kind.model1, &kind.model2, &kind.model3};
    const std::array scales = {kind.scaleForUi1, kind.scaleForUi2, kind.scaleForUi3};
    for (size_t i = 0; i < models.size(); ++i) {
        // The old preview goes first, so that the slot's first child is the new copy: ShowColors
        // and SetBodyColor look for the model there.
        slots.at(i)->DestroyChildren();
        (*models[i])->Child(0).Copy(*slots[i]).SetLocalScale(scales[i]);
    }
}

void HubGuardsWindow::ShowColors() {
    const EscortGuard& kind = Kind();
    const std::vector<Color>& colors = slots.front()->At<GuardModel>("#0").colors;
    const Node& cells = colorPanel->At("BodyColorContent");
    for (int i = 0; i < cells.ChildCount(); ++i) {
        const Node& cell = cells.Child(i);
        cell.Require<Image>().color = i == kind.currBodyColorIndex ? activeColoringColor : normalColoringColor;
        // The palette needs at least as many colours as there are cells; at() throws otherwise.
        cell.At<Image>("Color").color = colors.at(i);
    }
    ShowPrice(colorStopPanel->At<Label>("ButtonUnlock/_price"), kColoringPrice);
    // Shown over the colours until colouring is bought for this kind.
    colorStopPanel->SetActive(!kind.canColoring);
}

void HubGuardsWindow::ShowSummary() {
    const EscortGuard& kind = Kind();
    const Node& icons = upgradePanel->At("IconBack");
    // These icons are numbered by the booster value itself, with one for no booster, while the row
    // in ShowBoosterChoice goes by BoosterPlace. Value 2 lights icon 2 here and place 1 there.
    for (int i = 0; i < icons.ChildCount(); ++i) icons.Child(i).SetActive(i == static_cast<int>(kind.activeBooster));
    upgradePanel->At<Label>("BoosterName").SetText(BoosterName(kind));
    ShowLevels(upgradePanel->At("Parameters"), kind);
}

void HubGuardsWindow::BuyGuard() {
    EscortGuard& kind = Kind();
    // The test for an opened kind comes before TrySpend, so a repeated click costs nothing.
    if (kind.opened || !Bag::Instance()->TrySpend(Gold(kind.priceForOpen))) return;
    kind.opened = true;
    // Redraws everything that depends on the opened flag: the tab's lock, the menu entries and the
    // purchase panel.
    SwitchGuard(kind.ident);
    BattlePassBD::Instance()->AddProgressPoints(kKindPassPoints);
    SaveGame::Instance()->SAVE();
    AudioSounds::Instance()->PlayUnlockSound();
    CollectAnalytics::Instance()->LogEvent("unlock_guard", "ident", kind.ident);
}

void HubGuardsWindow::ShowGuardInfo() {
    const EscortGuard& kind = Kind();
    const std::array models = {&kind.model1, &kind.model2, &kind.model3};
    const std::array tables = {info1Content, info2Content, info3Content};
    for (size_t i = 0; i < models.size(); ++i) {
        // The three models of a kind share its name and are told apart by a number from 1 to 3.
        ShowLevelTable(*tables[i], fmt::format("{} {}", Tr(kind.localizID), i + 1), (*models[i])->Require<Guard>());
    }
    HubUI::Instance()->statsPanel->SetActive(false);
    infoPanel->SetActive(true);
}

void HubGuardsWindow::HideGuardInfo() {
    HubUI::Instance()->statsPanel->SetActive(true);
    infoPanel->SetActive(false);
    AudioSounds::Instance()->PlayClickBackSound();
}

void HubGuardsWindow::ShowUpgradePanel() {
    upgradeClickHelper->SetActive(false);
    UpdateUpgradeWindow();
    upgradeWindow->SetActive(true);
}

void HubGuardsWindow::HideUpgradePanel() {
    // Upgrades and booster draws refresh only the upgrade window, so the summary behind it is
    // brought up to date here.
    SwitchGuard(Kind().ident);
    upgradeWindow->SetActive(false);
}

void HubGuardsWindow::UpdateUpgradeWindow() {
    const EscortGuard& kind = Kind();
    ShowLevels(*parametersContent, kind);
    const auto showBonus = [&](std::string_view slider, const std::string& text) {
        parametersContent->At(slider).At<Label>("_value").SetText("+" + text);
    };
    showBonus("Power", ShownNumber(kind.GetPowerBonus()) + "%");
    // Speed is shown as a plain number, the other three bonuses as percentages.
    showBonus("Speed", FixedText(kind.GetSpeedBonus(), 2));
    showBonus("CritChance", ShownNumber(kind.GetCritChanceBonus()) + "%");
    showBonus("CritDamage", ShownNumber(kind.GetCritDamageBonus()) + "%");

    Node& offer = upgradeWindow->At("Window/ButtonUpgradeRandomParameter");
    ShowPrice(offer.At<Label>("Param/ButtonUpgrade/_price"), UpgradePrice(kind));
    // At the upgrade limit the whole offer disappears, price included.
    offer.SetActive(CanUpgrade(kind));
    ShowBoosterChoice();
}

void HubGuardsWindow::ShowBoosterChoice() {
    const EscortGuard& kind = Kind();
    for (int i = 0; i < boostersContent->ChildCount(); ++i) {
        const Node& booster = boostersContent->Child(i);
        // Without a booster the place is -1, which matches no child, so all of them stay unmarked
        // and dimmed.
        booster.Child(1).SetActive(i == BoosterPlace(kind));
        booster.Require<CanvasGroup>().alpha = i == BoosterPlace(kind) ? 1 : kOtherBoosterAlpha;
    }
    const Node& window = upgradeWindow->At("Window");
    const bool hasBooster = kind.activeBooster != EscortGuard::Booster::None;
    window.At<Label>("BoosterHead").SetText(BoosterName(kind));
    window.At("ButtonOpenBooster").SetActive(!hasBooster);
    window.At("ButtonChangeBooster").SetActive(hasBooster);
    ShowPrice(window.At<Label>("ButtonOpenBooster/Param/ButtonUpgrade/_price"), kBoosterUnlockPrice);
    ShowPrice(window.At<Label>("ButtonChangeBooster/Param/ButtonGem/_price"), kBoosterChangePrice);
}

void HubGuardsWindow::ButtonUpgradeRandomParameter() {
    EscortGuard& kind = Kind();
    // The price is worked out before the level goes up, so it is the one that the button showed.
    if (!CanUpgrade(kind) || !Bag::Instance()->TrySpend(UpgradePrice(kind))) return;
    const Parameter* drawn = &Random::Pick(kParameters);
    while (kind.*drawn->level >= EscortGuard::kMaxUpgradeLevel) drawn = &Random::Pick(kParameters);
    // The arrow binds tighter than the member pointer access, so this raises the field of the kind
    // that the drawn entry points to.
    ++(kind.*drawn->level);

    parametersContent->Require<Animation>().Play(drawn->slider);
    AudioSounds::Instance()->PlayUpgradeSound();
    UpdateUpgradeWindow();
    BattlePassBD::Instance()->AddProgressPoints(kUpgradePassPoints);
    SaveGame::Instance()->SAVE();
}

// The roulette's node doubles as the mark of a running draw: BoosterSelectPROCESS turns it on
// before its first wait and off at the end, and no second draw starts in between.
bool HubGuardsWindow::CanSpin() const {
    return node->IsActive() && !boosterRoulette->node->IsActiveSelf();
}

void HubGuardsWindow::UnlockBooster() {
    if (Kind().activeBooster != EscortGuard::Booster::None) return;
    // CanSpin is tested before TrySpend, so no gems are taken while a draw is running.
    if (CanSpin() && Bag::Instance()->TrySpend(kBoosterUnlockPrice))
        Run(BoosterSelectPROCESS(kBoosterUnlockPassPoints));
}

void HubGuardsWindow::ChangeBooster(bool forAds) {
    if (!CanSpin()) return;
    if (forAds) {
        // The advertisement calls back later by method name, and by then the window may be closed
        // or a draw running. That is why SelectBoosterStartProcess tests CanSpin again.
        AdOffers::Offer(*this, "SelectBoosterStartProcess");
    } else if (Bag::Instance()->TrySpend(kBoosterChangePrice)) {
        SelectBoosterStartProcess();
    }
}

void HubGuardsWindow::SelectBoosterStartProcess() {
    if (CanSpin()) Run(BoosterSelectPROCESS(kBoosterChangePassPoints));
}

Routine HubGuardsWindow::BoosterSelectPROCESS(int passPoints) {
    // Taken once before the waits, so the winner goes to the kind that was chosen at the start,
    // even if activeGuard changes during the spin.
    EscortGuard& kind = Kind();
    HubUI::Instance()->statsPanel->SetActive(false);
    boosterRoulette->node->SetActive(true);
    BattlePassBD::Instance()->AddProgressPoints(passPoints);

    // The result is settled before the show. It differs from the present booster: with value 2,
    // place 1 is left out and the winner 0 or 2 gives value 1 or 3. Without a booster any place
    // can win.
    const int winner = boosterRoulette->DrawOtherThan(BoosterPlace(kind));
    co_await boosterRoulette->Spin(winner);

    kind.activeBooster = static_cast<EscortGuard::Booster>(winner + 1);
    UpdateUpgradeWindow();
    HubUI::Instance()->statsPanel->SetActive(true);
    boosterRoulette->node->SetActive(false);
    SaveGame::Instance()->SAVE();
}

void HubGuardsWindow::UnlockColoring() {
    EscortGuard& kind = Kind();
    if (kind.canColoring || !Bag::Instance()->TrySpend(kColoringPrice)) return;
    kind.canColoring = true;
    // Redrawn so that colorStopPanel goes away now that canColoring is set.
    ShowColors();
    SaveGame::Instance()->SAVE();
    AudioSounds::Instance()->PlayUnlockSound();
    CollectAnalytics::Instance()->LogEvent("unlock_guard_coloring", "ident", kind.ident);
}

void HubGuardsWindow::SetBodyColor(int index) {
    // Recolours the three previews directly, so they need not be copied again; ShowColors then
    // only moves the mark to the chosen cell.
    for (const Node* slot : slots) slot->At<GuardModel>("#0").SetBodyColor(index);
    Kind().currBodyColorIndex = index;
    ShowColors();
    SaveGame::Instance()->SAVE();
}
