/*
 * Runs the escort screen: taps and drags on the formation slots come in here and end as guards
 * hired, levelled, sold, moved, swapped or merged. Formation decides what is allowed, Player holds
 * the guards, and EscortSlot, GuardViews and UpgradeList draw the result. A tap stores its slot in
 * _formationSlot, and the buy and info windows work on that slot until another tap or a turn
 * changes it. Hires and level-ups are paid with the level's coins, the reserve through Bag.
 * ShowPanel sets the player that the other methods read, so it has to run before them.
 */
#include "level/escort/EscortPanel.h"

#include "level/GameLevel.h"
#include "level/escort/EscortSlot.h"
#include "level/escort/Formation.h"
#include "level/escort/GuardViews.h"
#include "level/screen/GameUI.h"
#include "level/screen/UpgradeList.h"
#include "level/tutorial/Tutorial.h"
#include "platform/animation/Animation.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/widgets/MouseFollower.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/PriceLabel.h"
#include "state/player/BattlePassBD.h"
#include "state/player/GameStatistics.h"
#include "state/player/Provider.h"
#include "state/player/Statistic.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"
#include "state/shared/Common.h"

REGISTER(EscortPanel)

namespace {

constexpr Price kReservePrice = Gold(5000);
constexpr int kReservePassPoints = 4;
constexpr const char* kTapHintUsed = "CLICK_ON_GUARD_TUTORIAL";

}  // namespace

void EscortPanel::ShowPanel() {
    GameplayContentPanel::ShowPanel();
    player = ui->player;
    UpdateCategory();
    node->SetActive(true);
}

// The windows close through CloseWindow, which brings the menu and the switcher back for the next
// showing. The info panel does not go through HideGuardInfoPanel here, because that would also
// offer the merge lesson on a screen that is going away.
void EscortPanel::HidePanel() {
    StopDrag();
    if (guardInfoPanel->IsActiveSelf()) CloseWindow(*guardInfoPanel);
    if (buyPanel->IsActiveSelf()) HideBuyPanel();
    // The reserve's window covers the menu, so only the level's end gets here while it is open.
    _reserveFreeze.Forget();
    buyReservSlotPanel->SetActive(false);
    node->SetActive(false);
}

void EscortPanel::SwitchCategory(int category) {
    // The exchange stores the new category and yields the old one, so a press on the category
    // already open plays neither animation nor sound.
    if (std::exchange(_currCategory, category) == category) return;
    const bool toUpgrades = category == kUpgradeCategory;
    At<Animation>("Switcher").Play(toUpgrades ? "EscortSwitcherToUPGRADES" : "EscortSwitcherToFORMATION");
    UpdateCategory();
    AudioSounds::Instance()->PlayClick1Sound();
}

void EscortPanel::UpdateCategory() {
    const bool upgrades = _currCategory == kUpgradeCategory;
    upgrades ? UpdateUpgradeCategory() : UpdateFormationCategory();
    upgradePanel->SetActive(upgrades);
    formationPanel->SetActive(!upgrades);
}

void EscortPanel::UpdateFormationCategory() {
    formationPanel->At<Label>("Hero/_value").SetText(Formation::LeadershipText(*player));
    for (int slot = 0; slot < Player::kSlotCount; ++slot) {
        if (const Guard* guard = player->guards[slot]) {
            escortSlots[slot]->ShowGuard(*guard);
        } else {
            // Room and lock are judged apart: a locked reserve slot pulses too when at least one
            // point of leadership is free.
            escortSlots[slot]->ShowEmpty(player->GetFreeLeadership() >= 1, Formation::IsLocked(slot));
        }
    }
}

void EscortPanel::ClickOnEscortSlot(int slot) {
    if (_dragProcess || mergeTutorialPanel->IsActiveSelf()) return;
    // Set before either window opens, since both read it while they fill.
    _formationSlot = slot;
    AudioSounds::Instance()->PlayClick2Sound();
    if (!player->guards.at(slot)) return Formation::IsLocked(slot) ? ShowBuyReservSlotPanel(slot) : ShowBuyPanel();

    ShowGuardInfoPanel();
    if (Node& hint = escortSlots[slot]->Hint(); hint.IsActiveSelf()) {
        hint.SetActive(false);
        Prefs().SetInt(kTapHintUsed, 1);
    }
}

void EscortPanel::ButtonBack() {
    if (!tutorial->tutorialIsEnd) return;
    guardInfoPanel->IsActiveSelf() ? HideGuardInfoPanel() : HideBuyPanel();
}

void EscortPanel::OpenWindow(Node& window) {
    for (Node* covered : {&*ui->menu, &At("Switcher"), &*formationPanel, &*upgradePanel}) covered->SetActive(false);
    window.SetActive(true);
}

void EscortPanel::CloseWindow(Node& window) {
    window.SetActive(false);
    ui->menu->SetActive(true);
    At("Switcher").SetActive(true);
    UpdateCategory();
}

// The upgrades of the whole escort.

void EscortPanel::UpdateUpgradeCategory() {
    upgradeContent->Redraw();
}

void EscortPanel::UpdateColorPriceOnUpgradeButtons() {
    upgradeContent->TintPrices();
}

void EscortPanel::ButtonUpgradeParam(int index) {
    upgradeContent->Buy(index);
}

// Hiring.

void EscortPanel::ShowBuyPanel() {
    buyPanel->At<Label>("LeadershipPanel/_value").SetText(Formation::LeadershipText(*player));
    for (int kind = 0; kind < std::ssize(guardsForBuy); ++kind) {
        // The slot matters here: the same guard can be offered for one slot and refused for
        // another because of his battle type.
        GuardViews::ShowOffer(buyPanelContent->Child(kind), *guardsForBuy[kind], _formationSlot);
    }
    UpdateBuyPanelGoldInformer();
    OpenWindow(*buyPanel);
}

void EscortPanel::HideBuyPanel() {
    CloseWindow(*buyPanel);
}

void EscortPanel::UpdateBuyPanelGoldInformer() {
    for (int kind = 0; kind < std::ssize(guardsForBuy); ++kind) {
        ShowPrice(buyPanelContent->Child(kind).At<Label>("ButtonBuy/_price"), Formation::HirePrice(*guardsForBuy[kind]),
                  GameLevel::Instance()->coins);
    }
}

void EscortPanel::BuyGuard(int kind) {
    const Template<Guard>& offer = guardsForBuy.at(kind);
    const int price = Formation::HirePrice(*offer);
    GameLevel& level = *GameLevel::Instance();
    // The row's button is hidden for want of leadership but not for want of coins, so a press
    // without enough coins ends here.
    if (level.coins < price || player->GetFreeLeadership() < offer->leadership) return;

    Guard& guard = PlaceGuard(offer, _formationSlot, Common::Instance()->guardSpawnFX);
    level.RemoveCoins(price);
    // Closing the window redraws the formation, so it has to follow PlaceGuard, or the slot would
    // still look empty.
    HideBuyPanel();
    GameStatistics::Instance()->AddStatisticData(Statistic::kGuardsHired.at(kind), 1);
    BD::Instance()->AddPerkProgress(PerkIndex::Recruiter, 1);
    AudioSounds::Instance()->PlayBuyGuardSound();
    guard.PlayBuyVoice();
    if (Prefs().GetInt(kTapHintUsed) == 0) escortSlots[_formationSlot]->Hint().SetActive(true);
    // The list of events may be shorter than the list of guards; a kind past its end sets off
    // nothing.
    if (kind < std::ssize(hired)) hired[kind].Invoke();
}

Guard& EscortPanel::PlaceGuard(const Template<Guard>& guard, int slot, const Template<>& effect) {
    escortSlots[slot]->PlayBuyEffect();
    // Under a reserve point the effect would wait, unseen, for ever.
    if (Node& point = *player->guardsPoint[slot]; point.IsActive()) effect.Make(point);
    return player->AddGuard(guard, slot);
}

// The reserve.

void EscortPanel::ShowBuyReservSlotPanel(int slot) {
    _reservSlotIndex = slot;
    _reserveFreeze.Begin();
    ShowPrice(buyReservSlotPanel->At<Label>("Window/BuyBack/BuyPanel/Param/ButtonUpgrade/_price"), kReservePrice);
    buyReservSlotPanel->SetActive(true);
}

void EscortPanel::HideBuyReservSlotPanel() {
    _reserveFreeze.End();
    buyReservSlotPanel->SetActive(false);
}

void EscortPanel::ButtonBuyReservSlot() {
    if (!Bag::Instance()->TrySpend(kReservePrice)) return;
    // One flag opens all the reserve slots. It has to be set before ClickOnEscortSlot below, which
    // would otherwise find the slot locked and open this window again instead of the buy panel.
    Provider::Instance()->reservSlotsAvailable = true;
    BattlePassBD::Instance()->AddProgressPoints(kReservePassPoints);
    SaveGame::Instance()->SAVE();
    HideBuyReservSlotPanel();
    ClickOnEscortSlot(_reservSlotIndex);
    AudioSounds::Instance()->PlayUpgradeSound();
}

// One guard.

void EscortPanel::ShowGuardInfoPanel() {
    UpdateGuardInfoPanel();
    OpenWindow(*guardInfoPanel);
}

void EscortPanel::HideGuardInfoPanel() {
    CloseWindow(*guardInfoPanel);
    OfferMergeLesson();
}

// Tried each time the info panel is closed by hand or by a sale, since a level bought there may
// have just completed a pair. Nothing happens once the lesson has been given or while no two
// guards can merge.
void EscortPanel::OfferMergeLesson() {
    if (Prefs().GetInt(Tutorial::kMergeLessonGiven) != 0) return;
    if (const auto pair = Formation::FindPairToTeach(player->guards)) {
        tutorial->ShowMergeTutorial(*escortSlots[pair->first], *escortSlots[pair->second]);
    }
}

void EscortPanel::UpdateGuardInfoPanel() {
    GuardViews::ShowInfo(*guardInfoPanel, *player->guards[_formationSlot]);
}

void EscortPanel::ButtonUpgradeGuard() {
    Guard& guard = *player->guards[_formationSlot];
    GameLevel& level = *GameLevel::Instance();
    if (guard.IsMaxLevel() || level.coins < guard.GetUpgradePrice()) return;
    // Paid before LevelUP, so the sum taken is the one just checked against the coins.
    level.RemoveCoins(guard.GetUpgradePrice());
    guard.LevelUP();
    guard.CalculateStaticBonus();
    guardInfoPanel->At<Animation>("Params/LEVEL").Play();
    guardInfoPanel->At<Animation>("Params/POWER").Play();
    UpdateGuardInfoPanel();
    AudioSounds::Instance()->PlayGuardUpgradeSound();
}

void EscortPanel::ButtonSellGuard() {
    Guard& guard = *player->guards[_formationSlot];
    // The guard is asked for his price before he leaves the escort, and the window closes last so
    // that its redraw shows the slot empty.
    GameLevel::Instance()->AddCoins(guard.GetSellPrice());
    guard.RemoveFromEscort();
    escortSlots[_formationSlot]->Hint().SetActive(false);
    HideGuardInfoPanel();
}

void EscortPanel::TurnToGuard(int direction) {
    _formationSlot = Formation::NextOccupied(player->guards, _formationSlot, direction);
    guardInfoPanel->Require<Animation>().Play("GuardInfoPanelSwitch");
    UpdateGuardInfoPanel();
    AudioSounds::Instance()->PlayClick1Sound();
}

// Dragging.

void EscortPanel::BeginFormationSlotDrag(int slot) {
    // An empty slot starts no drag, which lets DropResult count on a guard in the source slot.
    if (!player->guards.at(slot)) return;
    _dragProcess = true;
    // The target starts as the source, and DragSlotExit puts it back there, so a release outside
    // the slots counts as a drop on the guard's own slot and moves nothing.
    _dragFromSlot = _enterDragSlot = slot;
    escortSlots[slot]->SetDragged(true);
    dragSlotGhost->Child(0).Require<Image>().sprite = escortSlots[slot]->Icon();
    dragSlotGhost->SetActive(true);
    dragSlotGhost->Require<MouseFollower>().UpdatePosition();
}

void EscortPanel::DragSlotEnter(int slot) {
    if (_dragProcess) _enterDragSlot = slot;
}

void EscortPanel::EndFormationSlotDrag() {
    if (!_dragProcess) return;
    if (_enterDragSlot == _dragFromSlot) {
        Log::Message("[ESCORT] Перемещение в свой же слот невозможно");
    } else {
        DropGuard(_dragFromSlot, _enterDragSlot);
        Log::Message("[ESCORT] Перемещение в слот: {}", _enterDragSlot);
    }
    StopDrag();
    UpdateFormationCategory();
}

// May run with no drag going on, as from HidePanel: _dragFromSlot then holds 0 or the last slot
// dragged, and resetting its look does no harm.
void EscortPanel::StopDrag() {
    _dragProcess = false;
    escortSlots[_dragFromSlot]->SetDragged(false);
    dragSlotGhost->SetActive(false);
}

void EscortPanel::DropGuard(int from, int to) {
    switch (Formation::DropResult(player->guards, from, to)) {
        case Formation::Drop::Refused: return;
        case Formation::Drop::Move: player->guards[from]->SetNewFormationPosition(to); break;
        case Formation::Drop::Swap: SwapGuards(from, to); break;
        case Formation::Drop::Merge: MergeGuards(from, to); break;
    }
    // The dragged guard has left the source slot, so a hint still lit there would no longer point
    // at him.
    escortSlots[from]->Hint().SetActive(false);
}

void EscortPanel::SwapGuards(int from, int to) {
    // Both guards are looked up before either moves, since the first move may change what the
    // slots hold.
    Guard& dragged = *player->guards[from];
    Guard& target = *player->guards[to];
    dragged.SetNewFormationPosition(to);
    target.SetNewFormationPosition(from);
}

void EscortPanel::MergeGuards(int from, int to) {
    // Copied out first, because the guard that names the next variation is removed before the new
    // one is placed.
    const Template<Guard> merged = player->guards[to]->nextMergeVariation;
    player->guards[from]->RemoveFromEscort();
    player->guards[to]->RemoveFromEscort();
    PlaceGuard(merged, to, Common::Instance()->guardMergeFX);
    AudioSounds::Instance()->PlayGuardMergeSound();
    if (mergeTutorialPanel->IsActiveSelf()) tutorial->EndMergeTutorial();
}
