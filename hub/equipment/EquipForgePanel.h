#pragma once

#include "platform/scene/Component.h"

class Mining;
class Slider;

/// The forge's window: unlocks the forge, speeds it up and hands out what it has made. Mining runs its clock.
class EquipForgePanel : public Component {
public:
    Handle<Mining> mining;
    /// Its child "AxePivot" is the hammer.
    Handle<Slider> craftSlider;
    /// Its children are the waiting item's icon, its name, and what shows only while there is one.
    Handle<Node> itemContainer;
    Handle<Node> getItemPopUp;

    void ShowPanel();
    void HidePanel();
    void UpdatePanel();
    /// Draws the item that a finished craft has become.
    void GenerateItem();

    void UnLockCrafting();
    void UpgradeCraftSpeed();
    void ButtonGetItem();

    /// Whether there is something to take.
    bool ShowAvailableIndicator() const;

    DESCRIBE(EquipForgePanel, FIELDS(mining, craftSlider, itemContainer, getItemPopUp),
             METHODS(ShowPanel, HidePanel, UnLockCrafting, UpgradeCraftSpeed, ButtonGetItem, ShowAvailableIndicator))

private:
    void OnFrame(const Frame&) override { ShowProgress(); }

    bool IsUnlocked() const;
    void ShowProgress();
    void ShowWaitingItem();
    void StartHammer();
};
