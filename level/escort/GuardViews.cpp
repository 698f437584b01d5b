/*
 * Fills the rows of the buy window and the info window from a guard's data, changing the nodes but
 * not the guard. ShowOffer draws a guard on offer for a given slot and shows either the buy button
 * or the reason for a refusal, while ShowInfo draws a guard of the escort in three parts. The
 * price of an offer is not drawn here; EscortPanel adds it. Nodes are found by path, so their
 * names in the scene have to match the paths used here.
 */
#include "level/escort/GuardViews.h"

#include "level/GameLevel.h"
#include "level/escort/Formation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/Tr.h"
#include "state/database/BD.h"
#include "state/items/PriceLabel.h"
#include "state/numbers/NumberText.h"
#include "state/shared/Common.h"

namespace {

constexpr int kLevelText = 0, kLeadershipText = 12, kMeleeText = 13, kRangedText = 14, kPowerText = 15;
constexpr Color kOtherPosition{0.6f, 0.6f, 0.6f, 0.8f};
constexpr Color kOwnPosition{0, 0.85f, 0, 0.8f};

bool IsMelee(const Guard& guard) {
    return guard.battleType == Guard::BattleType::Melee;
}

std::string PowerText(float power) {
    return RoundedText(power, 2);
}

void ShowType(const Node& line, const Guard& guard) {
    const Common& common = *Common::Instance();
    line.At<Image>("Icon").sprite = IsMelee(guard) ? common.iconMelee : common.iconRanged;
    line.At<Label>("_value").SetText(Tr(IsMelee(guard) ? kMeleeText : kRangedText));
}

/// The name of the notice that says why a guard cannot be hired, or nothing if he can.
std::string_view Refusal(const Guard& offer, int slot) {
    // The first reason that applies wins, so a guard not yet opened shows Locked even if
    // leadership is short as well. The words returned have to equal the names of the notices under
    // Error, since ShowOffer compares the two.
    if (!BD::Instance()->guards.at(offer.escortGuardIndex).opened) return "Locked";
    if (Player::Instance()->GetFreeLeadership() < offer.leadership) return "Leadership";
    return Formation::Accepts(slot, offer) ? "" : "Slot";
}

void ShowPortrait(const Node& portrait, const Guard& guard) {
    portrait.At<Label>("HeadBack/Head")
        .SetText(fmt::format("{} {}", Tr(guard.localizationNameIndex), guard.currVariationIndex));
    portrait.At<Image>("Avatar").sprite = guard.icon;
    const Node& map = portrait.At("FormationPosition");
    for (int slot = 0; slot < Player::kSlotCount; ++slot) {
        // The map's first child is not painted as a slot, so slot 0 is child 1.
        map.Child(slot + 1).Require<Image>().color = slot == guard.formationPosition ? kOwnPosition : kOtherPosition;
    }
}

void ShowFigures(const Node& params, const Guard& guard) {
    // Levels count from 0 inside and from 1 on screen: a currLevel of 0 with 5 upgrades reads 1 /
    // 5.
    params.At<Label>("LEVEL/_value")
        .SetText(fmt::format("{}: {} / {}", Tr(kLevelText), guard.currLevel + 1, guard.upgrades.size()));
    ShowType(params.At("TYPE"), guard);
    params.At("TYPE/meleeInfo").SetActive(IsMelee(guard));
    params.At("TYPE/rangedInfo").SetActive(!IsMelee(guard));
    params.At<Label>("LEADERSHIP/_value").SetText(fmt::format("{}: {}", Tr(kLeadershipText), guard.leadership));
    params.At<Label>("POWER/_value").SetText(fmt::format("{}: {}", Tr(kPowerText), PowerText(guard.GetPower())));
    params.At<Label>("POWER/_value/next").SetText(guard.IsMaxLevel() ? "" : "> " + PowerText(guard.GetUpgradePower()));
}

void ShowButtons(const Node& panel, const Guard& guard) {
    panel.At<Label>("ButtonSell/_price").SetText(std::to_string(guard.GetSellPrice()));
    panel.At("TextMaximum").SetActive(guard.IsMaxLevel());
    panel.At("ButtonUpgrade").SetActive(!guard.IsMaxLevel());
    // The upgrade price is asked for only while there is a level left to buy.
    if (!guard.IsMaxLevel()) {
        ShowPrice(panel.At<Label>("ButtonUpgrade/_price"), guard.GetUpgradePrice(), GameLevel::Instance()->coins);
    }
    // With a single guard, turning would lead back to the same one, so both arrows go.
    const bool hasCompany = Player::Instance()->GetGuardsCount() > 1;
    panel.At("ButtonPREVIOUS").SetActive(hasCompany);
    panel.At("ButtonNEXT").SetActive(hasCompany);
}

}  // namespace

void GuardViews::ShowOffer(Node& row, const Guard& offer, int slot) {
    row.At<Image>("Frame/Icon").sprite = offer.icon;
    row.At<Label>("Name").SetText(Tr(offer.localizationNameIndex));
    ShowType(row.At("Params/Type"), offer);
    row.At<Label>("Params/Power/_value").SetText(PowerText(offer.GetPower()));
    row.At<Label>("Params/Leadership/_value").SetText(std::to_string(offer.leadership));

    const std::string_view refusal = Refusal(offer, slot);
    row.At("ButtonBuy").SetActive(refusal.empty());
    row.At("Error").SetActive(!refusal.empty());
    // Goes over all the notices, so that one left on by an earlier offer in this row is put out.
    for (Node* notice : row.At("Error").Children()) notice->SetActive(notice->name == refusal);
}

void GuardViews::ShowInfo(Node& panel, const Guard& guard) {
    ShowPortrait(panel.At("AvatarBack"), guard);
    ShowFigures(panel.At("Params"), guard);
    ShowButtons(panel, guard);
}
