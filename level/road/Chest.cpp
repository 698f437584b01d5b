/*
 * Runs a roadside chest from its appearance to the tap that opens its panel. A stored count of
 * chests left unopened decides whether a pointing hand appears, and opening a chest resets it.
 */
#include "level/road/Chest.h"

#include "level/GameLevel.h"
#include "level/screen/GameUI.h"
#include "platform/device/Device.h"
#include "state/numbers/Numbers.h"

REGISTER(Chest)

namespace {

/// Counts the chests that have shown up since one was opened.
constexpr const char* kIgnoredChestsKey = "TUTORIAL_CHESTS_CLICK";
constexpr int kIgnoredChestsForHand = 5;
const Vec3 kHandOffset{1, 0, 0.6f};

}  // namespace

void Chest::OnStart() {
    // The default equals the limit, so the hand shows from the very first chest. After an opening
    // the count is 0: the next five chests raise it to 5 and the sixth shows the hand, as does
    // each later one until a chest is opened.
    const int ignored = Prefs().GetInt(kIgnoredChestsKey, kIgnoredChestsForHand);
    if (ignored == kIgnoredChestsForHand) {
        ShowTutorialClickHand();
    } else {
        Prefs().SetInt(kIgnoredChestsKey, SaturatingAdd(ignored, 1));
    }
}

void Chest::ShowTutorialClickHand() {
    _tutorialClickHand =
        &tutorialClickHandFab.Make(node->Position() + kHandOffset, tutorialClickHandFab->Rotation(), node);
    _tutorialClickHand->SetActive(true);
}

bool Chest::TakesPointer() const {
    return Time::Scale() > 0 && !GameLevel::Instance()->endLevelComplete;
}

void Chest::ClickOnChest() {
    if (!TakesPointer()) return;
    GameUI::Instance()->ShowChestPanel(*this);
    node->SetActive(false);
    if (_tutorialClickHand) _tutorialClickHand->SetActive(false);
    Prefs().SetInt(kIgnoredChestsKey, 0);
}

void Chest::LeaveHeap(Node& heap) const {
    // Under the chest's parent the heap can show although ClickOnChest has switched the chest's
    // own node off.
    heap.SetParent(*node->Parent());
    heap.SetActive(true);
}
