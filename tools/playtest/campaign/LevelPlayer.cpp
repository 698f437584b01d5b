/*
 * Plays a run as a loop of small decisions: look at the screen, do the first useful thing, wait,
 * look again. Windows and lessons come before fighting, fighting before spending, and the march to
 * the next wave last. Coins are shared between guards and upgrades by comparing an upgrade's
 * priceForWorth with what the Recruiter has spent. When a victory or defeat panel shows, the
 * result is read and he goes home.
 */
#include "tools/playtest/campaign/LevelPlayer.h"

#include "tools/playtest/campaign/Person.h"

namespace {

constexpr double kGlanceSeconds = 0.4;
constexpr double kLongestRunSeconds = 1800;
constexpr double kSecondsBetweenExchanges = 65;
/// He changes gold into coins when he has this many times the price.
constexpr int kGoldToSpare = 4;
/// The first of Pages().
constexpr size_t kIncomePage = 0;

const std::string kLessons = "GameUI/[TUTORIAL]";
const std::string kChest = "GameUI/CHEST";
const std::string kResurrection = "GameUI/RESURRECT/Window";
const std::string kVictory = "GameUI/VICTORY";
const std::string kDefeat = "GameUI/DEFEAT";

/// An upgrade is bought once its price is no more than `percent` of what the guards have cost.
WishList::Wish Upgrade(const std::string& list, const std::string& row, double percent) {
    return {fmt::format("GameUI/Content/{}/Content/{}/Param/Panel/ButtonUpgrade", list, row), percent / 100};
}

}  // namespace

LevelPlayer::LevelPlayer(Person& person, Diary& diary)
    : _person(person), _recruiter(person, diary), _upgrades(person, Pages()) {}

// Pairs the way to open a page with the upgrades wished for there. The openers hold a pointer to
// this player, so he must stay where he was built. Income has to remain first, since kIncomePage
// refers to it by position.
std::vector<WishList::Page> LevelPlayer::Pages() {
    const std::string income = "INCOME/List", escort = "ESCORT/EscortUpgrade", hero = "HERO/List";
    return {
        {[this] { return _screen.Open("INCOME"); }, {Upgrade(income, "WaveCoins", 8), Upgrade(income, "KillCoins", 4)}},
        {[this] { return _screen.OpenEscortUpgrades(); },
         {Upgrade(escort, "Power", 4), Upgrade(escort, "AttackSpeed", 3), Upgrade(escort, "Distance", 2),
          Upgrade(escort, "CritChance", 1), Upgrade(escort, "CritDamage", 1)}},
        {[this] { return _screen.Open("HERO"); },
         {Upgrade(hero, "Health", 3), Upgrade(hero, "HealthRegen", 1.5), Upgrade(hero, "Energy", 1),
          Upgrade(hero, "EnergyRegen", 1), Upgrade(hero, "EnemySlow", 1), Upgrade(hero, "EnemyWeaken", 1)}},
    };
}

Diary::Run LevelPlayer::Play() {
    const double start = _person.Now();
    while (EndPanel().empty()) {
        // Guards against a run that never ends: after 1800 seconds on the device's clock the
        // playtest fails.
        if (_person.Now() > start + kLongestRunSeconds) {
            throw PlaytestError(fmt::format("a run is stuck in wave {}", _screen.Wave()));
        }
        // The chain stops at the first step that did something, so each pass does one thing and
        // the screen is read afresh for the next. Reordering it changes his priorities.
        const bool busy = AnswerWindow() || FollowLesson() || _caster.CastIfHurt() || _person.TapChest() ||
                          ExchangeGold() || SpendCoins() || March();
        // After an action he looks again within a frame; with nothing to do he lets more time
        // pass.
        _person.Wait(busy ? Playtest::kFrameSeconds : kGlanceSeconds);
    }

    const std::string window = EndPanel() + "/Window";
    // Taken before the bonus is collected and before he leaves, so the seconds leave out the
    // closing advertisement and the gold leaves out the bonus.
    const Diary::Run run{_person.Sees(kVictory), _screen.Wave(), _person.Now() - start,
                         _person.Number(window + "/GoldPanel/_count")};
    _person.WaitFor(window);
    _person.WatchAd(window + "/GoldPanel/ButtonGetGoldBonus");
    _person.Tap(window + "/ButtonHome");
    return run;
}

std::string LevelPlayer::EndPanel() const {
    return _person.Sees(kVictory) ? kVictory : _person.Sees(kDefeat) ? kDefeat : "";
}

bool LevelPlayer::AnswerWindow() {
    if (_person.Sees(kChest)) {
        ChooseFromChest();
        return true;
    }
    // WatchAd is false if he shuns advertisements or none came up; then he declines, so the window
    // does not hold up the run.
    return _person.WatchAd(kResurrection + "/ButtonResurrect") || _person.Tap(kResurrection + "/ButtonCancel");
}

bool LevelPlayer::FollowLesson() {
    if (_person.Rows(kLessons).empty()) return false;
    // A finger in the merge lesson asks for a drag, which no tap can do. If no pair is found he
    // taps after all.
    if (!_person.Sees(kLessons + "/Merge/Finger") || !_recruiter.Merge()) _person.TapWhatIsOffered();
    // True even if the tap changed nothing, which holds back the other steps while a lesson lasts.
    return true;
}

void LevelPlayer::ChooseFromChest() {
    if (_person.WatchAd(kChest + "/BUTTON_GET_BOTH")) return;
    // The wish is the outer loop, so an item in the second slot beats a gem in the first.
    for (const char* wanted : {"items/", "icons/gem"}) {
        for (const std::string& slot : {kChest + "/SLOT_1", kChest + "/SLOT_2"}) {
            if (_person.Picture(slot + "/Icon").starts_with(wanted) && _person.Tap(slot)) return;
        }
    }
    if (!_person.Tap(kChest + "/BUTTON_GIVE")) _person.Tap(kChest + "/SLOT_1");
}

bool LevelPlayer::ExchangeGold() {
    // A panel that fails to open leaves the time as it was, so he tries again on the next pass.
    if (_person.Now() < _nextExchange || !_screen.Open("INCOME")) return false;
    _nextExchange = _person.Now() + kSecondsBetweenExchanges;
    for (const std::string& offer : _person.Rows("GameUI/Content/INCOME/List/Content/EXCHANGE/PANEL")) {
        // Gold is read anew for each offer because the one before may have cost some. At a price
        // of 50 he needs 200.
        const bool canSpare = _screen.Gold() >= kGoldToSpare * _person.PriceOn(offer + "/ButtonBuy");
        if (canSpare && !_person.IsShaded(offer + "/Cooldown")) _person.Buy(offer + "/ButtonBuy");
    }
    return true;
}

bool LevelPlayer::SpendCoins() {
    // The first call only looks at the pages, since Best has to compare prices.
    if (!std::exchange(_knowsPrices, true)) {
        _upgrades.LookAround();
        return true;
    }
    // Late in a run more income no longer pays for itself.
    if (_screen.Wave() > _screen.WaveCount() / 2) _upgrades.Forget(kIncomePage);

    const auto upgrade = _upgrades.Best();
    const bool wantsGuards = _person.habits.hiresGuards && !_recruiter.IsDone();
    // Guards go first while the upgrade's priceForWorth exceeds what they have cost: 1000 against
    // 900 spent means guards. Improve's answer is returned even if false, so coins are saved for a
    // guard and not spent on the upgrade.
    if (wantsGuards && (!upgrade || upgrade->priceForWorth > _recruiter.Spent())) return _recruiter.Improve();
    return upgrade && _screen.Coins() >= upgrade->price && _upgrades.Buy(*upgrade);
}

bool LevelPlayer::March() {
    // The same button is there at other times; it is tapped only while its March part shows.
    return _person.Sees("GameUI/Menu/PLAY/March") && _person.Tap("GameUI/Menu/PLAY");
}
