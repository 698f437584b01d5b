/*
 * Draws one formation slot for EscortPanel, where ShowEmpty and ShowGuard both switch the child
 * nodes through SetOccupied, so a slot can go from either state to the other without a reset
 * between them.
 */
#include "level/escort/EscortSlot.h"

#include "level/escort/Formation.h"
#include "platform/animation/Animation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/Tr.h"

REGISTER(EscortSlot)

namespace {

constexpr float kDraggedAlpha = 0.3f;
constexpr int kMergeText = 197;

std::string LevelText(const Guard& guard) {
    if (!guard.IsMaxLevel()) return guard.LevelText();
    // At the top level the text tells whether a further variation exists: the merge text if there
    // is one, MAX if the guard can go no higher.
    return Formation::IsReadyToMerge(guard) ? Tr(kMergeText) : "MAX";
}

}  // namespace

void EscortSlot::ShowEmpty(bool inviting, bool locked) {
    SetOccupied(false);
    At("Empty/Plus").SetActive(!locked);
    At("Empty/Lock").SetActive(locked);
    // A pulsing slot returns before emptyColor is set; only a still one gets that colour.
    if (inviting) return node->Require<Animation>().Play();
    node->Require<Animation>().Stop();
    node->Require<Image>().color = emptyColor;
}

void EscortSlot::ShowGuard(const Guard& guard) {
    SetOccupied(true);
    node->Require<Animation>().Stop();
    node->Require<Image>().color = fillColor;
    At<Image>("Icon").sprite = guard.icon;
    At<Image>("Level").color = guard.IsMaxLevel() ? levelPanelMaxColor : levelPanelRegularColor;
    At<Label>("Level/_value").SetText(LevelText(guard));
}

void EscortSlot::SetOccupied(bool occupied) {
    At("Empty").SetActive(!occupied);
    At("Icon").SetActive(occupied);
    At("Level").SetActive(occupied);
}

void EscortSlot::SetDragged(bool dragged) {
    node->Require<CanvasGroup>().alpha = dragged ? kDraggedAlpha : 1;
}

void EscortSlot::PlayBuyEffect() {
    At("BuyFX").SetActive(true);
}

const Asset<Sprite>& EscortSlot::Icon() const {
    return At<Image>("Icon").sprite;
}
