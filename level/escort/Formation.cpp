/*
 * Answers questions about the escort's slots and changes nothing itself; EscortPanel asks and then
 * acts on the answer. The rules build on each other: DropResult joins Accepts, IsLocked and
 * IsReadyToMerge, and FindPairToTeach asks DropResult, so the lesson gets a pair that a real drop
 * would merge. Prices and locks also depend on the player's equipment, perks and reserve, which
 * are read anew at each call.
 */
#include "level/escort/Formation.h"

#include "state/database/BD.h"
#include "state/items/Equipment.h"
#include "state/items/ItemIdent.h"
#include "state/numbers/Numbers.h"
#include "state/player/Provider.h"

namespace {

constexpr std::array kTaughtLines = {"swordsman", "archer", "wizard"};

}  // namespace

std::optional<Guard::BattleType> Formation::SlotType(int slot) {
    if (slot == 0 || slot == 1) return Guard::BattleType::Melee;
    if (slot == 4 || slot == 5) return Guard::BattleType::Ranged;
    return std::nullopt;
}

bool Formation::Accepts(int slot, const Guard& guard) {
    // A slot without a type falls back to the guard's own, so the comparison holds for any guard.
    return SlotType(slot).value_or(guard.battleType) == guard.battleType;
}

bool Formation::IsLocked(int slot) {
    return slot >= Player::kFirstReserveSlot && !Provider::Instance()->reservSlotsAvailable;
}

int Formation::HirePrice(const Guard& guard) {
    int price = guard.upgrades.front().cost;
    // The discounts follow one another: with a cost of 200 and a ring of 10 percent, the perk's
    // share is taken from 180, not from 200.
    price -= WholePercentOf(price, Truncate(Equipment::Instance()->GetEffect(ItemIdent::kWarlordsRing)));
    if (BD::Instance()->PerkIsCompleted(PerkIndex::Recruiter))
        price -= WholePercentOf(price, Guard::kRecruiterDiscount);
    return price;
}

bool Formation::IsReadyToMerge(const Guard& guard) {
    return guard.IsMaxLevel() && guard.nextMergeVariation;
}

Formation::Drop Formation::DropResult(const Guards& guards, int from, int to) {
    if (from == to) return Drop::Refused;
    const Guard& dragged = *guards.at(from);
    const Guard* target = guards.at(to);
    if (!target) return Accepts(to, dragged) && !IsLocked(to) ? Drop::Move : Drop::Refused;
    // Tested before Swap, since two equal guards could pass for a swap as well.
    if (dragged.ident == target->ident && dragged.IsMaxLevel() && IsReadyToMerge(*target)) return Drop::Merge;
    return Accepts(to, dragged) && Accepts(from, *target) ? Drop::Swap : Drop::Refused;
}

int Formation::NextOccupied(const Guards& guards, int from, int direction) {
    for (int distance = 1; distance < Player::kSlotCount; ++distance) {
        // Adding the slot count keeps the sum positive: going down from slot 0, a distance of 1
        // gives the last slot rather than -1.
        const int slot = (from + direction * distance + Player::kSlotCount) % Player::kSlotCount;
        if (guards[slot]) return slot;
    }
    return from;
}

std::optional<std::pair<int, int>> Formation::FindPairToTeach(const Guards& guards) {
    for (const char* line : kTaughtLines) {
        for (int first = 0; first < Player::kSlotCount; ++first) {
            if (!guards[first] || guards[first]->ident.find(line) == std::string::npos) continue;
            // Two variations of one line would leave the lesson waiting for a merge that cannot be made.
            for (int second = first + 1; second < Player::kSlotCount; ++second) {
                if (DropResult(guards, first, second) == Drop::Merge) return std::pair{first, second};
            }
        }
    }
    return std::nullopt;
}

std::string Formation::LeadershipText(const Player& player) {
    return fmt::format("{} / {}", player.GetSpentLeadership(), Provider::Instance()->leadership);
}
