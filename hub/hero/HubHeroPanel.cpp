/*
 * Fills the player's profile from the game's records and takes in changes of avatar and name.
 * UpdatePanel redraws the whole main window and runs on opening and after a new avatar, while the
 * play time alone is refreshed on each frame. The avatar selector and the perks take turns with
 * the main window through SwapWindowFor. A new name is saved at once; a new avatar and the perks
 * marked as seen are saved by HidePanel.
 */
#include "hub/hero/HubHeroPanel.h"

#include <algorithm>

#include "hub/hero/GameProgress.h"
#include "hub/hero/HubCustomizePanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Slider.h"
#include "state/database/BD.h"
#include "state/items/Equipment.h"
#include "state/numbers/NumberText.h"
#include "state/player/GameStatistics.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"

REGISTER(HubHeroPanel)

namespace {

constexpr int kGameProgressText = 287;

}  // namespace

void HubHeroPanel::ShowPanel() {
    HubPanel::ShowPanel();
    // The counters may have led away from one of these.
    HideAvatarSelector();
    HidePerksPanel();
    UpdatePanel();
    node->SetActive(true);
}

void HubHeroPanel::HidePanel() {
    HubPanel::HidePanel();
    // A panel that is already closed returns here, so hiding it again doesn't write another save.
    if (!node->IsActiveSelf()) return;
    node->SetActive(false);
    SaveGame::Instance()->SAVE();
}

void HubHeroPanel::ButtonEscape() {
    // While a window of the panel is open, escape does nothing here, so the profile can't close
    // beneath it.
    if (avatarSelector->IsActiveSelf() || perksPanel->IsActiveSelf() || customizePanel->node->IsActiveSelf()) return;
    HidePanel();
}

void HubHeroPanel::UpdatePanel() {
    const Provider& player = *Provider::Instance();
    const BD& database = *BD::Instance();
    avatarParent->At<Image>("#0").sprite = database.heroAvatars.at(player.playerAvatar);
    HubCustomizePanel::ShowFlag(*flagParent, player.currFlagColorIndex, player.currFlagEmblemIndex);
    playerNameInput->SetText(player.playerName);

    At<Label>("Window/ButtonPerks/_value")
        .SetText(fmt::format("{} / {}", database.GetCompletePerksCount(), database.perks.Count()));
    At("Window/ButtonPerks/Indicator").SetActive(ShowPerksIndicator());

    // Counted once and used for both the text and the slider, because each call walks all the
    // records again.
    const int progress = GetGameProgress();
    gameProgressText->SetText(fmt::format("{} {}%", Tr(kGameProgressText), progress));
    // The text lies directly under its slider, which takes the percentage itself and not a
    // fraction: 45, not 0.45.
    gameProgressText->At<Slider>("..").SetValue(static_cast<float>(progress));
    ShowHeroValues();
    ShowStatistics();
    ShowGameTime();
}

void HubHeroPanel::ShowHeroValues() {
    // Health and energy drop their fraction, so 120.9 is shown as 120.
    miniStatsPanel->At<Label>("HP/_value").SetText(std::to_string(Truncate(GetMaxHP())));
    miniStatsPanel->At<Label>("MP/_value").SetText(std::to_string(Truncate(GetMaxEnergy())));
    miniStatsPanel->At<Label>("DEFENCE/_value").SetText(ShownNumber(GetDefence()) + "%");
    miniStatsPanel->At<Label>("EVASION/_value").SetText(ShownNumber(GetEvasion()) + "%");
}

void HubHeroPanel::ShowStatistics() {
    GameStatistics& statistics = *GameStatistics::Instance();
    const auto show = [&](std::string_view name, double value) {
        // A counter without a row is passed over, so new statistics can be added without a place
        // on the panel.
        if (const Node* row = informationContent->Find(name)) row->At<Label>("#1").SetText(ShownNumber(value));
    };
    show("TotalTrips", statistics.GetTotalTripsCount());
    show("Achievements", statistics.GetTotalAchievementsComplete());
    show("Upgrades", statistics.GetTotalUpgradesBuyed());
    show("TotalGuardsBuyed", statistics.GetTotalGuardsBuyed());
    for (const StatisticsItem& item : statistics.statisticsItems) show(item.ident, item.data);
}

void HubHeroPanel::ShowGameTime() {
    totalGameTimeValueText->SetText(DurationText(Provider::Instance()->totalGameTime));
}

float HubHeroPanel::GetMaxHP() const {
    // The item's effect is added as a plain amount and not as a factor: 100 health and an effect
    // of 25 give 125. Defence and evasion are built the same way.
    return BD::Instance()->GetHeroMaxHealth() + Equipment::Instance()->GetEffect(ItemIdent::kRuggedArmor);
}

float HubHeroPanel::GetMaxEnergy() const {
    return BD::Instance()->GetHeroMaxEnergy();
}

float HubHeroPanel::GetDefence() const {
    return BD::Instance()->GetHeroDefence() + Equipment::Instance()->GetEffect(ItemIdent::kAmuletProtection);
}

float HubHeroPanel::GetEvasion() const {
    return BD::Instance()->GetHeroEvasion() + Equipment::Instance()->GetEffect(ItemIdent::kScoutClothes);
}

int HubHeroPanel::GetGameProgress() const {
    // A new count is made on each call, so the result follows the state of the moment.
    return GameProgress().Percent();
}

// The two are set to opposite states. Hiding a window that isn't open still brings the main one
// back, which ShowPanel relies on to start from the main view.
void HubHeroPanel::SwapWindowFor(Node& other, bool shown) {
    other.SetActive(shown);
    At("Window").SetActive(!shown);
}

void HubHeroPanel::SelectAvatarInSelector(int index) {
    provider->playerAvatar = index;
    // Draws the new avatar before the selector gives way to the main window.
    UpdatePanel();
    HideAvatarSelector();
}

void HubHeroPanel::SetPlayerName(const std::string& newName) {
    Provider::Instance()->playerName = newName;
    SaveGame::Instance()->SAVE();
}

void HubHeroPanel::ShowPerksPanel() {
    UpdatePerksPanel();
    SwapWindowFor(*perksPanel, true);
    // UpdatePerksPanel has just cleared the marks of new perks, but the button is not redrawn with
    // them, so its indicator is turned off here.
    At("Window/ButtonPerks/Indicator").SetActive(false);
}

void HubHeroPanel::UpdatePerksPanel() {
    for (Perk& perk : bd->perks) {
        // Rows are found by ident, so their order may differ from the table's, but each perk needs
        // one.
        const Node& row = perksContent->At(perk.ident);
        row.Child(0).SetActive(perk.isCompleted);
        row.Child(1).SetActive(!perk.isCompleted);
        // Opening the list counts as having seen every perk, completed or not.
        perk.newIndicator = false;
    }
}

bool HubHeroPanel::ShowPerksIndicator() const {
    return std::ranges::any_of(BD::Instance()->perks, &Perk::newIndicator);
}
