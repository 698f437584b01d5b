/*
 * Gives each looked-up ident a constant, so that a misspelt name fails to compile, whereas a
 * misspelt string given to Equipment::GetEffect would quietly read as 0. The text must equal the
 * item's ident exactly, case included, because the lookup compares with ==.
 */
#pragma once

#include <array>

/// The idents of the items whose effects the rules look up: `equipment->GetEffect(ItemIdent::kSpyglass)`.
namespace ItemIdent {

inline constexpr const char* kVornerkerSword = "vornerkerSword";
inline constexpr const char* kWindWand = "windWand";
inline constexpr const char* kFlamingRing = "flamingRing";
inline constexpr const char* kSniperBow = "sniperBow";
inline constexpr const char* kWarlordsRing = "warlordsRing";
inline constexpr const char* kRuggedArmor = "ruggedArmor";
inline constexpr const char* kAmuletProtection = "amuletProtection";
inline constexpr const char* kScoutClothes = "scoutClothes";
inline constexpr const char* kHealersRobe = "healersRobe";
inline constexpr const char* kSpyglass = "spyglass";
inline constexpr const char* kTomeOfTime = "tomeOfTime";
inline constexpr const char* kGoldenBowl = "goldenBowl";

// The array's size follows from the list, but its content does not follow the constants above: a
// new ident has to be added here too.
inline constexpr std::array kAll = {kVornerkerSword, kWindWand,    kFlamingRing,      kSniperBow,
                                    kWarlordsRing,   kRuggedArmor, kAmuletProtection, kScoutClothes,
                                    kHealersRobe,    kSpyglass,    kTomeOfTime,       kGoldenBowl};

}  // namespace ItemIdent
