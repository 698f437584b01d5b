/*
 * Builds up two wings of guards evenly, spending on the one that has cost less. One call of
 * Improve takes one step: merge a pair, or else move up a reserve guard and then level, hire or
 * mark the wing as full. Pay keeps the running cost and the next price of a wing, and Improve uses
 * that price to wait until the coins suffice. Everything else is read from the formation on the
 * screen, so that has to be open first.
 */
#include "tools/playtest/campaign/Recruiter.h"

#include "tools/playtest/campaign/Diary.h"
#include "tools/playtest/campaign/Person.h"

namespace {

/// Enough to buy the reserve and hardly notice.
constexpr int kGoldForReserve = 6000;

const std::string kLeadership = LevelScreen::kEscort + "/EscortFormation/Hero/_value";
const std::string kOffers = LevelScreen::kEscort + "/BuyPanel/Rows/";

std::string SlotPath(int slot) {
    return fmt::format("{}/EscortFormation/Slots/Slot{}", LevelScreen::kEscort, slot);
}

}  // namespace

// Slots stand in the order in which they are filled, with the reserve at the end. After them come
// the light line, the heavy line and the leadership needed for the heavy one.
Recruiter::Recruiter(Person& person, Diary& diary)
    : _person(person),
      _diary(diary),
      _wings{Wing{{0, 1, 2, 6}, "Knight", "Barbarian", 9}, Wing{{4, 5, 3, 7}, "Archer", "Wizard", 12}} {}

bool Recruiter::Improve() {
    Wing& wing = NeediestWing();
    // With too few coins he does nothing, which saves them for this wing.
    if (IsDone() || _screen.Coins() < wing.nextPrice || !_screen.OpenFormation()) return false;
    // Merging comes first, as it costs no coins and frees leadership for a hire.
    if (Merge()) return true;
    BringUpReserve(wing);

    const std::optional<int> toLevel = SlotToLevel(wing);
    // The label holds leadership in use and its limit. At 8 of 10, a guard who needs 3 does not
    // fit, as 11 is more than 10.
    const bool leadsMore = _person.Number(kLeadership) + wing.leadershipEach <= _person.Number(kLeadership, 1);
    const std::optional<int> toFill = leadsMore ? SlotToFill(wing) : std::nullopt;
    // A recruit adds more for his price than a level of a merged guard does.
    if (toLevel && (!toFill || GuardIn(*toLevel).ends_with('1'))) return LevelUp(wing, *toLevel);
    if (toFill) return Hire(wing, *toFill);
    // Lets NeediestWing turn to the other wing on the next call; true because the situation has
    // changed.
    wing.isFull = true;
    return true;
}

Recruiter::Wing& Recruiter::NeediestWing() {
    // False sorts before true, so a wing with room wins even if it has cost more: one with room
    // and 900 spent comes before a full one with 100. Between equals the first is taken.
    return *std::ranges::min_element(_wings, {}, [](const Wing& wing) { return std::pair(wing.isFull, wing.spent); });
}

bool Recruiter::Merge() {
    for (const Wing& wing : _wings) {
        for (const int to : wing.slots) {
            const std::string guard = GuardIn(to);
            // The third variation is the last, and guards who have been given a level are left out
            // of merging.
            if (guard.empty() || guard.ends_with('3') || LevelIn(to)) continue;
            for (const int from : wing.slots) {
                if (from == to || GuardIn(from) != guard || LevelIn(from)) continue;
                _person.DragGuard(from, to);
                if (GuardIn(to).ends_with('3')) _diary.Note("third variation");
                // The leadership that came free may serve either wing.
                for (Wing& each : _wings) each.isFull = false;
                // One merge per call, because the drag has changed the slots being walked through.
                return true;
            }
        }
    }
    return false;
}

void Recruiter::BringUpReserve(const Wing& wing) {
    const std::optional<int> gap = SlotToFill(wing);
    // The reserve is last in the search, so a gap found while it is occupied is always another
    // slot.
    if (gap && !GuardIn(wing.slots.back()).empty()) _person.DragGuard(wing.slots.back(), *gap);
}

bool Recruiter::LevelUp(Wing& wing, int slot) {
    const std::string button = LevelScreen::kEscort + "/GuardInfo/ButtonUpgrade";
    if (!_person.Tap(SlotPath(slot))) return false;
    // Pay raises what the wing has cost, so the levels stop once the other wing is the needier or
    // the coins run out.
    while (Pay(wing, button) && &NeediestWing() == &wing) {
    }
    _screen.CloseEscortWindow();
    // True even without a purchase: Pay has noted the price, and Improve now waits for it.
    return true;
}

bool Recruiter::Hire(Wing& wing, int slot) {
    // Read while the formation shows, before the tap brings up another window.
    const bool leadsEnough = _person.Number(kLeadership, 1) >= wing.leadershipForHeavy;
    if (!_person.Tap(SlotPath(slot))) return false;
    if (_person.Buy("GameUI/RESERVE/Window/BuyBack/BuyPanel/Param/ButtonUpgrade")) _diary.Note("reserve");

    const bool heavy = leadsEnough && !_person.Sees(kOffers + wing.heavyLine + "/Error/Locked");
    const std::string& line = heavy ? wing.heavyLine : wing.lightLine;
    // Noted even if the purchase fails, so that the next Improve can judge whether such a guard
    // fits.
    wing.leadershipEach = _person.Number(kOffers + line + "/Params/Leadership/_value");
    if (Pay(wing, kOffers + line + "/ButtonBuy")) _diary.Note(line);
    _screen.CloseEscortWindow();
    return true;
}

bool Recruiter::Pay(Wing& wing, const std::string& button) {
    wing.nextPrice = _person.PriceOn(button);
    if (!_person.Buy(button)) return false;
    // After a purchase the button shows the next price. If it went from 40 to 55, spent grows by
    // 40 and nextPrice becomes 55; if the button is gone, nextPrice is 0 and holds nothing up.
    wing.spent += std::exchange(wing.nextPrice, _person.PriceOn(button));
    return true;
}

std::string Recruiter::GuardIn(int slot) const {
    return _person.Picture(SlotPath(slot) + "/Icon");
}

std::optional<int> Recruiter::LevelIn(int slot) const {
    const int level = _person.Number(SlotPath(slot) + "/Level/_value");
    return level > 0 ? std::optional(level) : std::nullopt;
}

std::optional<int> Recruiter::SlotToLevel(const Wing& wing) const {
    // Compares the picture's name before the level, so within a line a first variation at level 5
    // comes before a second at level 1.
    const auto rank = [&](int slot) { return std::pair(GuardIn(slot), LevelIn(slot)); };
    std::optional<int> weakest;
    for (const int slot : wing.slots) {
        // Guards without a level are no candidates.
        if (LevelIn(slot) && (!weakest || rank(slot) < rank(*weakest))) weakest = slot;
    }
    return weakest;
}

std::optional<int> Recruiter::SlotToFill(const Wing& wing) const {
    for (const int slot : wing.slots) {
        if (!GuardIn(slot).empty()) continue;
        const bool locked = _person.Sees(SlotPath(slot) + "/Empty/Lock");
        // A locked slot counts as free only if he shops in the hub and has the gold to open it
        // with ease.
        if (!locked || (_person.habits.shopsInHub && _screen.Gold() >= kGoldForReserve)) return slot;
    }
    return std::nullopt;
}
