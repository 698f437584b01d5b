#pragma once

#include "platform/scene/Template.h"
#include "platform/ui/pointer/PointerHandler.h"

/// A chest beside the road, waiting for a tap. It claims the pointer, and GameCamera picks it.
class Chest : public Component, public PointerHandler {
public:
    Handle<Node> silverHeap;
    Handle<Node> goldHeap;
    Handle<Node> gemHeap;
    Template<> tutorialClickHandFab;

    void ClickOnChest();
    void ShowTutorialClickHand();
    /// Shows one of the three heaps where the chest stood. It stays on the tile, and goes with the road.
    void LeaveHeap(Node& heap) const;

    /// Not while the game is stopped, when its panel would take 0 for the time scale to go back to.
    bool TakesPointer() const override;

    DESCRIBE(Chest, FIELDS(silverHeap, goldHeap, gemHeap, tutorialClickHandFab), STATE(_tutorialClickHand),
             METHODS(ClickOnChest))

private:
    void OnStart() override;

    Handle<Node> _tutorialClickHand;
};
