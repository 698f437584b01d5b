#pragma once

#include "platform/scene/Component.h"

class GameItem;
class Image;
class Slider;
class World;

/// Pays the reward of a world's first victory. Until it is taken the preferences keep it, so it outlasts the game.
class HubLevelCompleteNotification : public Component {
public:
    /// A child for each region.
    Handle<Node> regionTransform;
    Handle<Slider> pathsSlider;
    Handle<Node> goldElement;
    Handle<Node> gemElement;
    Handle<Image> itemElement;

    /// Draws the item and prepares the notice for the next arrival in the hub.
    void Initialize(World& completedLevel);
    /// Prepares it again for a reward that was not taken before the game closed, if there is one.
    void RestorePending();
    void Show();
    void TakeReward();

    DESCRIBE(HubLevelCompleteNotification, FIELDS(regionTransform, pathsSlider, goldElement, gemElement, itemElement),
             STATE(_completedLevel, _itemForReward), METHODS(TakeReward))

private:
    void Prepare(World& world, GameItem& item);

    Handle<World> _completedLevel;
    Handle<GameItem> _itemForReward;
};
