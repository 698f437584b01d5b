/*
 * Draws a row for each achievement and supplies the claim window with what it pays. Rows and
 * achievements are matched by index, so the list's children must stand in the database's order.
 * Opening a reward stores the achievement's index; the offer is then worked out from that index,
 * and using it up moves the achievement on a step.
 */
#include "hub/achievements/HubAchievementsPanel.h"

#include <algorithm>

#include "hub/achievements/RateMeForGift.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "services/analytics/CollectAnalytics.h"
#include "services/localization/Tr.h"
#include "services/localization/VORNLocalizatorText.h"
#include "state/database/BD.h"

REGISTER(HubAchievementsPanel)

namespace {

/// With the bar gone, the name moves down to the middle of its row.
constexpr float kCompletedHeadHeight = -20;

// The height is set outright, not added to, so redrawing a completed row does not move it further.
void DrawCompletion(const Node& row, bool completed) {
    row.At("Completed").SetActive(completed);
    row.At("ProgressSlider").SetActive(!completed);
    Node& head = row.At("Head");
    if (completed) head.SetLocalPosition({head.LocalPosition().x, kCompletedHeadHeight, 0});
}

void DrawRow(const Node& row, const Achievement& achievement) {
    // Translated afresh each time, because the label's text already carries a step number. Steps
    // count from 0, so currStep 0 reads "[1]".
    const std::string name = Tr(row.At<VORNLocalizatorText>("Head").bdID);
    row.At<Label>("Head").SetText(fmt::format("{} [{}]", name, achievement.currStep + 1));
    row.At("ButtonGet").SetActive(achievement.CanClaim());
    // Shown only between the other two states: neither ready to claim nor completed.
    row.At("Performed").SetActive(!achievement.IsCompleted() && !achievement.CanClaim());
    DrawCompletion(row, achievement.IsCompleted());
    if (achievement.IsCompleted()) return;

    const int progress = achievement.GetCurrProgress();
    const int target = achievement.GetTargetProgress();
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
    row.At<Slider>("ProgressSlider").SetValue(static_cast<float>(progress) / static_cast<float>(target));
    row.At<Label>("ProgressSlider/Progress").SetText(fmt::format("{} / {}", progress, target));
}

}  // namespace

void HubAchievementsPanel::UpdatePanel() {
    for (int i = 0; i < bd->achievements.Count(); ++i) DrawRow(content->Child(i), bd->achievements[i]);
    rateMePanel->At("ButtonGet").SetActive(!RateMeForGift::IsDone());
    DrawCompletion(*rateMePanel, RateMeForGift::IsDone());
}

void HubAchievementsPanel::ShowGetRewardPanel(int achivIndex) {
    const auto prize = ReachedTier(achivIndex);
    if (!prize) return;
    _currAchiv = achivIndex;
    OpenPopUp(*prize);
}

// Asks BD directly because the hub calls this for its dots before the panel has been shown, when
// the bd handle may still be empty.
bool HubAchievementsPanel::ShowAvailableIndicator() const {
    return std::ranges::any_of(BD::Instance()->achievements, &Achievement::CanClaim);
}

// The rewards are looked up only for a claimable tier. With currStep 2, the prize is the third
// entry of both lists.
std::optional<ClaimPanel::Prize> HubAchievementsPanel::ReachedTier(int achivIndex) const {
    const Achievement& achievement = BD::Instance()->achievements.at(achivIndex);
    if (!achievement.CanClaim()) return {};
    return Prize{achievement.goldReward.at(achievement.currStep), achievement.gemReward.at(achievement.currStep)};
}

// Worked out on every call, so once UseUpOffer has moved the step on, a prize remains only if the
// next tier is reached too.
std::optional<ClaimPanel::Prize> HubAchievementsPanel::StandingOffer() const {
    return getRewardPanel->IsActive() ? ReachedTier(_currAchiv) : std::nullopt;
}

void HubAchievementsPanel::UseUpOffer(const std::string& amount) {
    Achievement& achievement = bd->achievements.at(_currAchiv);
    // Logged before the step advances, so the event names the tier being paid.
    CollectAnalytics::Instance()->LogEvent(
        "achievement_reward",
        {{"achievement", achievement.ident}, {"achiv_step", achievement.currStep}, {"amount", amount}});
    achievement.AchievementAddStep();
}
