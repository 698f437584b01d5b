#pragma once

#include "level/hero/Player.h"
#include "level/screen/GameplayContentPanel.h"
#include "level/screen/TimeFreeze.h"
#include "platform/scene/Event.h"

class EscortSlot;
class Tutorial;
class UpgradeList;

/// The escort's screen: hiring, levelling, selling, moving and merging guards, and the upgrades of them all.
class EscortPanel : public GameplayContentPanel {
public:
    static constexpr int kFormationCategory = 0;
    static constexpr int kUpgradeCategory = 1;

    Handle<Node> formationPanel;
    std::array<Handle<EscortSlot>, Player::kSlotCount> escortSlots;
    Handle<Node> dragSlotGhost;
    Handle<Node> upgradePanel;
    Handle<UpgradeList> upgradeContent;
    Handle<Node> guardInfoPanel;
    Handle<Node> buyPanel;
    /// A row for each of `guardsForBuy`.
    Handle<Node> buyPanelContent;
    /// By GuardIndex.
    std::vector<Template<Guard>> guardsForBuy;
    /// By GuardIndex: what a hire of that kind sets off. A press that hires nobody sets off nothing.
    std::vector<Event> hired;
    Handle<Node> buyReservSlotPanel;
    Handle<Tutorial> tutorial;
    Handle<Node> mergeTutorialPanel;

    Handle<Player> player;

    void ShowPanel() override;
    /// Also cancels a drag and closes the panel's windows.
    void HidePanel() override;
    void SwitchCategory(int category);
    void UpdateFormationCategory();
    void ClickOnEscortSlot(int slot);
    /// The back key: closes the info or the buy panel, unless a lesson runs.
    void ButtonBack();

    void UpdateUpgradeCategory();
    void UpdateColorPriceOnUpgradeButtons();
    void ButtonUpgradeParam(int index);

    void ShowBuyPanel();
    void HideBuyPanel();
    void UpdateBuyPanelGoldInformer();
    void BuyGuard(int kind);

    void ShowBuyReservSlotPanel(int slot);
    void HideBuyReservSlotPanel();
    void ButtonBuyReservSlot();

    void ShowGuardInfoPanel();
    void HideGuardInfoPanel();
    void UpdateGuardInfoPanel();
    void ButtonUpgradeGuard();
    void ButtonSellGuard();
    void ButtonPreviousGuard() { TurnToGuard(+1); }
    void ButtonNextGuard() { TurnToGuard(-1); }

    void BeginFormationSlotDrag(int slot);
    void DragSlotEnter(int slot);
    void DragSlotExit() { DragSlotEnter(_dragFromSlot); }
    void EndFormationSlotDrag();

    DESCRIBE(EscortPanel, FIELDS(formationPanel, escortSlots, dragSlotGhost, upgradePanel, upgradeContent),
             FIELDS(guardInfoPanel, buyPanel, buyPanelContent, guardsForBuy, hired, buyReservSlotPanel, tutorial,
                    mergeTutorialPanel),
             STATE(_currCategory, _formationSlot, _dragProcess, _dragFromSlot, _enterDragSlot),
             METHODS(SwitchCategory, ClickOnEscortSlot, ButtonBack, ButtonUpgradeParam, HideBuyPanel, BuyGuard,
                     HideBuyReservSlotPanel, ButtonBuyReservSlot),
             METHODS(HideGuardInfoPanel, ButtonUpgradeGuard, ButtonSellGuard, ButtonPreviousGuard, ButtonNextGuard),
             METHODS(BeginFormationSlotDrag, DragSlotEnter, DragSlotExit, EndFormationSlotDrag))

private:
    void UpdateCategory();
    /// The buy and the info panel take the place of the categories and of the screen's menu.
    void OpenWindow(Node& window);
    void CloseWindow(Node& window);
    void TurnToGuard(int direction);
    void OfferMergeLesson();

    Guard& PlaceGuard(const Template<Guard>& guard, int slot, const Template<>& effect);
    void DropGuard(int from, int to);
    void SwapGuards(int from, int to);
    void MergeGuards(int from, int to);
    void StopDrag();

    int _currCategory = kFormationCategory;
    /// The slot that the info or the buy panel is about.
    int _formationSlot = 0;
    bool _dragProcess = false;
    int _dragFromSlot = 0;
    int _enterDragSlot = 0;
    int _reservSlotIndex = 0;
    TimeFreeze _reserveFreeze;
};
