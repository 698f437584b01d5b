/*
 * Draws the reward calendar and tells the claim panel what today's prize is. The player's
 * dailyRewardNumber counts the rewards taken and is also the index of the next day, while
 * dailyRewardGet blocks a second claim. StandingOffer reads the pair and UseUpOffer moves both on.
 */
#include "hub/daily/HubDailyPanel.h"

#include "platform/ui/Label.h"
#include "services/analytics/CollectAnalytics.h"
#include "services/localization/Tr.h"
#include "state/player/Provider.h"

REGISTER(HubDailyPanel)

namespace {

constexpr int kDayText = 129;

}  // namespace

bool HubDailyPanel::IsRewardOpen() {
    const Provider& player = *Provider::Instance();
    return !player.dailyRewardGet && player.dailyRewardNumber < kDays;
}

void HubDailyPanel::UpdatePanel() {
    for (int index = 0; index < kDays; ++index) DrawDay(index);
    // Just one of the button, the taken notice and the finished notice shows; once the calendar is
    // finished, the taken notice gives way.
    const bool finished = provider->dailyRewardNumber >= kDays;
    At("Window/ButtonGet").SetActive(IsRewardOpen());
    At("Window/AlreadyTaked").SetActive(!finished && provider->dailyRewardGet);
    At("Window/Finished").SetActive(finished);
}

void HubDailyPanel::DrawDay(int index) {
    const Node& day = content->Child(index);
    const bool taken = index < provider->dailyRewardNumber;
    // With 3 rewards taken, days 0 to 2 are complete and day 3 is open. After claiming it, day 4
    // stays a question mark until dailyRewardGet is cleared.
    const bool open = index == provider->dailyRewardNumber && IsRewardOpen();
    day.At<Label>("Head").SetText(fmt::format("{} {}", TrUpper(kDayText), index + 1));
    day.At("complete").SetActive(taken);
    day.At("arrow").SetActive(taken);
    day.At("active").SetActive(open);
    day.At("hand").SetActive(open);
    day.At("?").SetActive(!taken && !open);
}

void HubDailyPanel::ShowGetRewardPopUp() {
    if (const auto prize = StandingOffer()) OpenPopUp(*prize);
}

std::optional<ClaimPanel::Prize> HubDailyPanel::StandingOffer() const {
    // An open reward also means a day below kDays, which keeps the lookups in range.
    if (!provider || !IsRewardOpen()) return {};
    const int day = provider->dailyRewardNumber;
    return Prize{goldReward.at(day), gemsReward.at(day)};
}

void HubDailyPanel::UseUpOffer(const std::string& amount) {
    // The old number is logged, so the first reward is day 0 although its label says 1.
    const int day = provider->dailyRewardNumber++;
    provider->dailyRewardGet = true;
    CollectAnalytics::Instance()->LogEvent("daily_reward", {{"day", day}, {"amount", amount}});
}

void HubDailyPanel::OnCheck(Problems& problems) const {
    if (content->ChildCount() != kDays || std::ssize(goldReward) != kDays || std::ssize(gemsReward) != kDays) {
        problems.push_back(fmt::format("the calendar needs {} days, each with gold and gems", kDays));
    }
}
