/*
 * Shows the research slots and the list of researches, and sells starts for gold and instant
 * finishes and new slots for gems. The slots live in Provider and the researches in BD; slot views
 * are matched by their order, research views by their node names. Each purchase checks its
 * conditions, spends, changes the state, and only then redraws, saves and plays a sound.
 * ShowTimesLeft redraws just the countdowns and gem prices, and UpdatePanel ends with it.
 */
#include "hub/research/HubResearchPanel.h"

#include "hub/HubUI.h"
#include "hub/shared/NextStep.h"
#include "hub/shared/ReportedTotal.h"
#include "platform/animation/Animation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "services/localization/Tr.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/PriceLabel.h"
#include "state/numbers/NumberText.h"
#include "state/player/GameStatistics.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"

REGISTER(HubResearchPanel)

namespace {

constexpr Price kSlotPrice = Gems(100);
constexpr double kSecondsPerGem = 60;
constexpr int kStepsKnownAtStart = 3;
constexpr float kIdleOpacity = 0.5f;

// The node's name is the only tie between a view and its research, so renaming a node in the scene
// without its research makes this throw.
ResearchItem& ResearchOf(const Node& view) {
    ResearchItem* research = BD::Instance()->FindResearch(view.name);
    if (!research) throw std::runtime_error(fmt::format("{} is not named after a research", view.Path()));
    return *research;
}

void ShowOpenedSlot(Node& view, const ResearchItem* research) {
    for (const char* part : {"Mechanism/TimeSlider", "Subject", "_upgradeName", "_upgradeValue", "ButtonTeach"}) {
        view.At(part).SetActive(research != nullptr);
    }
    view.At("Idle").SetActive(!research);
    view.At<CanvasGroup>("Mechanism").alpha = research ? 1 : kIdleOpacity;
    // An idle slot must leave here, because the lines below read the research.
    if (!research) return view.At<Animation>("Mechanism").Stop();
    view.At<Animation>("Mechanism").Play();
    view.At<Image>("Subject").sprite = research->icon;
    view.At<Label>("_upgradeName").SetText(Tr(research->localizationId));
    view.At<Label>("_upgradeValue").SetText(WithNextText(research->GetValueInfo(), research->GetNextValueInfo()));
}

void ShowSlot(Node& view, const ResearchSlot& slot) {
    view.At("OPENED").SetActive(slot.opened);
    view.At("CLOSED").SetActive(!slot.opened);
    if (slot.opened) {
        ShowOpenedSlot(view.At("OPENED"), slot.currentResearch);
    } else {
        ShowPrice(view.At<Label>("CLOSED/ButtonTeach/_price"), kSlotPrice);
    }
}

// StartResearch asks this too, so a research that shows no time in the list can't be started
// either.
bool IsOffered(const ResearchItem& research) {
    return !research.nowStudying && !research.IsMax();
}

void ShowResearch(Node& view, const ResearchItem& research) {
    ShowNextStep(view.At("UpgradePanel"), research);
    view.At("UpgradePanel").SetActive(!research.nowStudying);
    view.At("ResearchPanel").SetActive(research.nowStudying);
    view.At("_time").SetActive(IsOffered(research));
    if (IsOffered(research)) view.At<Label>("_time").SetText(DurationText(research.GetTimeToStepUp()));
}

}  // namespace

void HubResearchPanel::ShowPanel() {
    HubPanel::ShowPanel();
    UpdatePanel();
    node->SetActive(true);
    HubUI::Instance()->mainMenu->At("BUTTONS/ButtonResearch/UnlockIndicator").SetActive(false);
    provider->hubResearchesUnlockIndicatorShowed = true;
}

void HubResearchPanel::HidePanel() {
    // Hiding a panel that is already hidden ends here, so the total is not reported again.
    if (!node->IsActiveSelf()) return;
    HubPanel::HidePanel();
    node->SetActive(false);
    ReportTotal("Researches Buyed", provider->totalResearchesBuyed, GetTotalResearchesBuyedCount());
}

void HubResearchPanel::UpdatePanel() {
    TakeReferences();
    // Child i draws slot i, so the scene may not have more slot views than Provider has slots.
    for (int i = 0; i < researchSlots->ChildCount(); ++i)
        ShowSlot(researchSlots->Child(i), provider->researchSlots.at(i));
    for (Node* view : content->Children()) ShowResearch(*view, ResearchOf(*view));
    ShowTimesLeft();
}

void HubResearchPanel::ShowTimesLeft() {
    for (size_t i = 0; i < provider->researchSlots.size(); ++i) {
        const ResearchSlot& slot = provider->researchSlots[i];
        if (!slot.currentResearch) continue;
        // This is the share of time still left, so the bar empties as the research goes on: 30
        // seconds left of 120 gives 0.25. A slot with no length shows an empty bar instead of
        // dividing by zero.
        leftTimeSliders.at(i)->SetValue(slot.maxTimeToUpgrade > 0 ? slot.timeToLeft / slot.maxTimeToUpgrade : 0);
        leftTimeTexts.at(i)->SetText(DurationText(slot.timeToLeft));
        ShowPrice(*leftGemTexts.at(i), Gems(GetGemCountToInstantTeach(slot)));
    }
}

void HubResearchPanel::StartResearch(Node* panel) {
    ResearchItem& research = ResearchOf(*panel);
    const int free = provider->GetFreeResearchSlot();
    // Spending stands last because the tests stop at the first that fails: gold is taken only when
    // a slot is free and the research is on offer. A negative index means that no slot is free.
    if (free < 0 || !IsOffered(research) || !bag->TrySpend(Gold(research.GetUpgradeGoldPrice()))) return;
    ResearchSlot& slot = provider->researchSlots.at(free);
    slot.currentResearch = &research;
    // Both times start from the same value, so the bar begins full; ShowTimesLeft later divides
    // the one by the other.
    slot.timeToLeft = slot.maxTimeToUpgrade = research.GetTimeToStepUp();
    // The flag takes the research off the offer, so it can't fill a second slot. It must be set
    // before UpdatePanel, which chooses the view's half by it.
    research.nowStudying = true;
    UpdatePanel();
    GameStatistics::Instance()->AddStatisticData(Statistic::kResearches, 1);
    SaveGame::Instance()->SAVE();
    AudioSounds::Instance()->PlayStartResearchSound();
}

void HubResearchPanel::UnlockSlot(int index) {
    ResearchSlot& slot = provider->researchSlots.at(index);
    // A slot that is already open is turned away before the price is spent.
    if (slot.opened || !bag->TrySpend(kSlotPrice)) return;
    slot.opened = true;
    UpdatePanel();
    SaveGame::Instance()->SAVE();
    AudioSounds::Instance()->PlayUnlockSound();
}

void HubResearchPanel::InstantTeach(int slot) {
    ResearchSlot& running = provider->researchSlots.at(slot);
    // The price is worked out again from the time left at the click, not taken from the label. An
    // empty slot is turned away first, as it has nothing to finish.
    if (!running.currentResearch || !bag->TrySpend(Gems(GetGemCountToInstantTeach(running)))) return;
    running.Finish();
    UpdatePanel();
    SaveGame::Instance()->SAVE();
    AudioSounds::Instance()->PlayUpgradeSound();
}

int HubResearchPanel::GetGemCountToInstantTeach(const ResearchSlot& slot) {
    // Each full minute left costs a gem: 150 seconds make 2.5 and cost 2. Under a minute the
    // result would be 0, so it is raised to 1 and finishing is never free.
    return std::max(Truncate(slot.timeToLeft / kSecondsPerGem), 1);
}

int HubResearchPanel::GetTotalResearchesBuyedCount() const {
    int steps = 0;
    // Steps count from zero, so a research at step 4 adds 5. With three researches at steps 4, 0
    // and 1 the sum is 5 + 1 + 2 = 8, and taking off the 3 known at the start leaves 5 bought.
    for (const ResearchItem& research : BD::Instance()->researches) steps += research.currStep + 1;
    return steps - kStepsKnownAtStart;
}
