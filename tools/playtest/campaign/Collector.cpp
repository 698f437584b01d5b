/*
 * Collects what the hub gives away: daily gifts, feats, free offers in the shop, the pass, rewards
 * on the map, and the yield of mines and buffs. It works as a person would, by looking for marks
 * and tapping buttons, and a tap or advertisement that fails means there is nothing to take, not
 * an error. Where a reward is shown, it is acknowledged before the next tap.
 */
#include "tools/playtest/campaign/Collector.h"

#include "tools/playtest/campaign/Person.h"

void Collector::CollectGifts() {
    // A panel is opened only if it beckons, which spares the visit otherwise. The rewards on the
    // map are looked for every time.
    if (_hub.Beckons(HubScreen::kDaily) && _hub.Open(HubScreen::kDaily)) {
        Claim(HubScreen::kDaily, HubScreen::kDaily / "Window/ButtonGet");
    }
    if (_hub.Beckons(HubScreen::kFeats) && _hub.Open(HubScreen::kFeats)) ClaimFeats();
    if (_hub.Beckons(HubScreen::kShop) && _hub.Open(HubScreen::kShop)) VisitShop();
    if (_hub.Beckons(HubScreen::kPass) && _hub.Open(HubScreen::kPass)) ClaimPass();
    ClaimPathRewards();
}

bool Collector::Claim(const HubScreen::Panel& panel, const std::string& button) {
    if (!_person.Tap(button)) return false;
    // Tries to double the reward with an advertisement first, and takes it plain if that fails.
    const bool claimed =
        _person.WatchAd(panel / "Claim/Window/ButtonDouble") || _person.Tap(panel / "Claim/Window/ButtonTake");
    _hub.Acknowledge();
    return claimed;
}

void Collector::ClaimFeats() {
    for (const std::string& row : _person.Rows(HubScreen::kFeats / "Window/Rows")) {
        // One row may have several rewards due in turn, so it is claimed until its button no
        // longer answers.
        while (Claim(HubScreen::kFeats, row + "/ButtonGet")) {
        }
    }
}

void Collector::ClaimPass() {
    for (const std::string& row : _person.Rows(HubScreen::kPass / "Window/Road/List/Content")) {
        const std::string gift = row + "/RegularRewardPanel";
        // The indicator is checked first, so that gifts without one are not tapped.
        if (_person.Sees(gift + "/Indicator") && _person.Tap(gift)) _hub.Acknowledge();
    }
}

void Collector::VisitShop() {
    const auto button = [](const std::string& offer) { return HubScreen::kShop / "Window/" + offer + "/ButtonBUY"; };
    // An indicator on the button stands for uses that are left. The loops below also stop at the
    // first tap or advertisement that fails, even if the indicator is still there.
    const auto hasUses = [&](const std::string& offer) { return _person.Sees(button(offer) + "/Indicator"); };
    const std::string gift = "GoldPanel/GoldFree";
    while (hasUses(gift) && _person.Tap(button(gift))) _hub.Acknowledge();
    for (const std::string offer : {"GoldPanel/GoldAds", "GemsPanel/GemAds"}) {
        while (hasUses(offer) && _person.WatchAd(button(offer))) _hub.Acknowledge();
    }
}

void Collector::ClaimPathRewards() {
    _hub.OpenMap();
    for (const std::string& region : _person.Rows(HubScreen::kMap + "/Regions")) {
        // The region is tapped before its levels are read, because the same list serves whichever
        // region is chosen.
        _person.Tap(region);
        for (const std::string& level : _person.Rows(HubScreen::kMap + "/Levels")) {
            if (!_person.Sees(level + "/Indicator") || !_person.Tap(level)) continue;
            for (const std::string& reward : _person.Rows(HubScreen::kMap + "/Panel/Rewards")) {
                if (_person.Tap(reward + "/Take")) _hub.Acknowledge();
            }
        }
    }
}

void Collector::TendMinesAndBuffs() {
    const HubScreen::Panel& mines = HubScreen::kMines;
    _hub.Open(mines);
    for (const std::string& mine : {mines / "Window/Gold", mines / "Window/Gem"}) {
        _person.Tap(mine + "/ButtonCollect");
        // Collecting may bring up a bonus, doubled by an advertisement if one can be watched and
        // otherwise taken as it is. This comes before the advertisement for speed, whose button is
        // on the panel behind.
        if (!_person.WatchAd(mines / "BonusPopUp/Window/ButtonDouble")) {
            _person.Tap(mines / "BonusPopUp/Window/ButtonTake");
        }
        _person.WatchAd(mine + "/ButtonAddSpeed");
    }
    _hub.Open(HubScreen::kBuffs);
    for (const char* buff : {"Window/Gold/ButtonActivate", "Window/Chests/ButtonActivate"}) {
        // Each buff is paid for with an advertisement; if one is not to be had, the next is still
        // tried.
        _person.WatchAd(HubScreen::kBuffs / buff);
    }
}
