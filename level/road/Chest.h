#pragma once

#include "platform/scene/Template.h"

/// A chest beside the road, waiting for a tap.
class Chest : public Component {
public:
    Handle<Node> silverHeap;
    Handle<Node> goldHeap;
    Handle<Node> gemHeap;
    Template<> tutorialClickHandFab;

    void ClickOnChest();
    void ShowTutorialClickHand();
    /// Shows one of the three heaps where the chest stood. It stays on the tile, and goes with the road.
    void LeaveHeap(Node& heap) const;

    DESCRIBE(Chest, FIELDS(silverHeap, goldHeap, gemHeap, tutorialClickHandFab), STATE(_tutorialClickHand),
             METHODS(ClickOnChest))

private:
    void OnStart() override;

    Handle<Node> _tutorialClickHand;
};
