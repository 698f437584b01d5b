/*
 * Shows the gold and chest buffs, each with a countdown and two upgrade ladders paid in gems. The
 * activation buttons only put up an ad offer by name; Activate is what starts a buff. Starting a
 * buff or buying a step redraws the panel and then saves, while the countdowns are also refreshed
 * on every frame.
 */
#include "hub/buffs/HubBuffsPanel.h"

#include "hub/HubUI.h"
#include "hub/shared/Ladder.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Label.h"
#include "services/ads/AdOffers.h"
#include "services/analytics/CollectAnalytics.h"
#include "services/localization/Tr.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/numbers/NumberText.h"
#include "state/player/GameStatistics.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"

REGISTER(HubBuffsPanel)

namespace {

constexpr int kMinutesText = 144;

}  // namespace

void HubBuffsPanel::ShowPanel() {
    HubPanel::ShowPanel();
    UpdatePanel();
    node->SetActive(true);
}

void HubBuffsPanel::HidePanel() {
    HubPanel::HidePanel();
    node->SetActive(false);
}

void HubBuffsPanel::UpdatePanel() {
    // Taken here as well as in ShowPanel, so a redraw does not depend on the panel having been
    // shown before.
    TakeReferences();
    for (int buff = 0; buff < BuffIndex::Count; ++buff) {
        EffectLadder(buff).Show(ViewOf(buff).At("UpgradeEffect"), "%");
        DurationLadder(buff).Show(ViewOf(buff).At("UpgradeDuration"), " " + Tr(kMinutesText));
        ShowTimer(buff);
    }
    if (gemText) gemText->SetText(std::to_string(bag->gem));
    // A buff that ran out while the game was closed ends only after the hub has drawn its dots.
    HubUI::Instance()->UpdateHubIndicators();
}

void HubBuffsPanel::OnFrame(const Frame&) {
    for (int buff = 0; buff < BuffIndex::Count; ++buff) ShowTimer(buff);
}

void HubBuffsPanel::ShowTimer(int buff) {
    const BuffState state = provider->StateOfBuff(buff);
    ViewOf(buff).At("ButtonActivate").SetActive(!state.active);
    ViewOf(buff).At("LeftTime").SetActive(state.active);
    // With the buff off, its countdown is hidden, so the text is left untouched.
    if (!state.active) return;
    (buff == BuffIndex::Gold ? goldTimeLeftText : chestsTimeLeftText)->SetText(CountdownText(state.timer));
}

// True while at least one buff is off: with gold running and chests not, the dot shows; with both
// running, it does not.
bool HubBuffsPanel::ShowAvailableIndicator() const {
    return !Provider::Instance()->buffGold || !Provider::Instance()->buffChests;
}

void HubBuffsPanel::ActivateGoldBonus() {
    AdOffers::Offer(*this, "GOLD_ACTIVATE");
}

void HubBuffsPanel::ActivateChestsBonus() {
    AdOffers::Offer(*this, "CHESTS_ACTIVATE");
}

void HubBuffsPanel::Activate(int buff) {
    const BuffState state = Provider::Instance()->StateOfBuff(buff);
    // The state is const yet assigned through, so its members reach the provider's stored buff and
    // are not plain copies. The timer is set, not added to, so activating a running buff restarts
    // it at the full duration.
    state.timer = BD::Instance()->GetBuffDurationValue(buff);
    state.active = true;
    UpdatePanel();
    ViewOf(buff).Require<Animation>().Play();
    AdOffers::CountWatched();
    GameStatistics::Instance()->AddStatisticData(Statistic::kBuffsCount, 1);
    // Saved after the timer, the ad count and the statistic have changed, so that one save covers
    // them all.
    SaveGame::Instance()->SAVE();
    CollectAnalytics::Instance()->LogEvent("apply_buff", "ident", buff == BuffIndex::Gold ? "gold" : "chests");
}

// Built from the database record on each call, so it starts from the current step. It needs bd,
// which UpdatePanel fetches first.
Ladder HubBuffsPanel::EffectLadder(int buff) const {
    Buff& record = bd->buffs.at(buff);
    return {record.effectSteps, record.currEffectStep, Price::Currency::Gems};
}

Ladder HubBuffsPanel::DurationLadder(int buff) const {
    Buff& record = bd->buffs.at(buff);
    return {record.durationSteps, record.currDurationStep, Price::Currency::Gems};
}

void HubBuffsPanel::UpgradeEffect(int buff) {
    Buy(EffectLadder(buff), ViewOf(buff).At("UpgradeEffect"));
}

void HubBuffsPanel::UpgradeDuration(int buff) {
    Buy(DurationLadder(buff), ViewOf(buff).At("UpgradeDuration"));
}

void HubBuffsPanel::Buy(const Ladder& ladder, Node& row) {
    // A purchase that does not go through ends here, with no redraw and no save.
    if (!ladder.TryBuy(row)) return;
    UpdatePanel();
    SaveGame::Instance()->SAVE();
}
