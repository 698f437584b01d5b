#pragma once

#include "platform/data/Asset.h"
#include "platform/scene/Component.h"

class Material;

/// The only way between the hub, a level and the mini-games: it dissolves over the screen, switches the views and
/// clears again, on real time. It takes every tap meanwhile. A start during a transition begins it anew.
class LoadingPanel : public Component {
public:
    int targetLevelIndex = 0;
    std::string targetMiniGameName;
    /// Of covering and of uncovering, per second.
    float inBlackSpeed = 0.5f;
    float fromBlackSpeed = 0.8f;
    float maxEdgeWidth = 0.2f;
    /// Seconds that the screen stays covered before the switch.
    float inBlackDelay = 0.5f;
    Asset<Material> dissolveMat;
    std::vector<Color> edgeColors;

    /// To the hub, or else to the world at that index of the database.
    void StartTransition(bool inHub, int levelIndex);
    /// "SNAKE", "RIDER" or "SENTRY".
    void StartTransitionToMiniGame(const std::string& game);
    void CompleteTransitionEvent();

    void OnCheck(Problems& problems) const override;

    DESCRIBE(LoadingPanel, FIELDS(inBlackSpeed, fromBlackSpeed, maxEdgeWidth, inBlackDelay, dissolveMat, edgeColors),
             STATE(targetLevelIndex, targetMiniGameName, _process, _inBlack, _targetState),
             METHODS(StartTransition, StartTransitionToMiniGame))

private:
    enum class Destination { Hub, Level, MiniGame };

    void OnFrame(const Frame& frame) override;

    void Begin(Destination destination);
    void Cover(float seconds);
    void Uncover(float seconds);
    void DrawEdgeColors();
    void SwitchToHub();
    void SwitchToLevel();
    void SwitchToMiniGame();

    bool _process = false;
    bool _inBlack = true;
    Destination _targetState = Destination::Hub;
    /// 1 is uncovered and 0 covered.
    float _dissolveFill = 0;
    float _edgeFill = 0;
    float _blackDelayTime = 0;
};
