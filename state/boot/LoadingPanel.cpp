/*
 * Steps a screen transition frame by frame. Begin resets the state and shows the panel; OnFrame
 * then passes real time to Cover until the views have been switched, and to Uncover after that.
 * Both only move the two fill values, which OnFrame hands to the material. The target fields are
 * read at the switch and not at the start.
 */
#include "state/boot/LoadingPanel.h"

#include "hub/HubScene.h"
#include "hub/HubUI.h"
#include "hub/map/PlaySelector.h"
#include "hub/map/PreStartScreen.h"
#include "hub/notices/HubLevelCompleteNotification.h"
#include "level/GameLevel.h"
#include "level/screen/GameUI.h"
#include "level/weather/Rain.h"
#include "level/weather/Snow.h"
#include "minigames/GameEngine.h"
#include "minigames/HubMiniGamesManager.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "state/database/BD.h"
#include "state/player/Provider.h"
#include "state/shared/Common.h"

REGISTER(LoadingPanel)

void LoadingPanel::StartTransition(bool inHub, int levelIndex) {
    targetLevelIndex = levelIndex;
    Begin(inHub ? Destination::Hub : Destination::Level);
}

void LoadingPanel::StartTransitionToMiniGame(const std::string& game) {
    targetMiniGameName = game;
    Begin(Destination::MiniGame);
}

void LoadingPanel::Begin(Destination destination) {
    _targetState = destination;
    // A start in the middle of a transition jumps back to uncovered, whatever was on the screen.
    _dissolveFill = 1;
    _edgeFill = maxEdgeWidth;
    _blackDelayTime = inBlackDelay;
    _process = true;
    _inBlack = true;
    // Written before the node is shown, so that the panel does not appear with the values of an
    // earlier transition.
    dissolveMat->SetFloat("_Level", _dissolveFill);
    dissolveMat->SetFloat("_Edges", _edgeFill);
    DrawEdgeColors();
    node->SetActive(true);
}

void LoadingPanel::OnFrame(const Frame& frame) {
    if (!_process) return;
    if (_inBlack) {
        Cover(frame.realDelta);
    } else {
        Uncover(frame.realDelta);
    }
    // The last step of a stage can overshoot: 0.01 less 0.5 * 0.05 is -0.015, which is sent as 0.
    dissolveMat->SetFloat("_Level", Clamp01(_dissolveFill));
    dissolveMat->SetFloat("_Edges", maxEdgeWidth * Clamp01(_edgeFill));
}

// The stages run one after another, one branch a frame: dissolve, edge, delay, switch. With the
// default values that is 1 / 0.5 = 2 seconds, 0.2 / 0.5 = 0.4 seconds and 0.5 seconds, so the
// views change after about 2.9 seconds.
void LoadingPanel::Cover(float seconds) {
    if (_dissolveFill > 0) {
        _dissolveFill -= inBlackSpeed * seconds;
    } else if (_edgeFill > 0) {
        _edgeFill -= inBlackSpeed * seconds;
    } else if (_blackDelayTime > 0) {
        _blackDelayTime -= seconds;
    } else {
        // First, so that a view that fails to open is not tried again on every frame.
        _inBlack = false;
        switch (_targetState) {
            case Destination::Hub: SwitchToHub(); break;
            case Destination::Level: SwitchToLevel(); break;
            case Destination::MiniGame: SwitchToMiniGame(); break;
        }
        // New colours for the uncovering, drawn while the screen is still covered so that the
        // change is not seen.
        DrawEdgeColors();
    }
}

void LoadingPanel::Uncover(float seconds) {
    if (_edgeFill < maxEdgeWidth) {
        _edgeFill += fromBlackSpeed * seconds;
    } else if (_dissolveFill < 1) {
        _dissolveFill += fromBlackSpeed * seconds;
    } else {
        _process = false;
        // The panel goes away first, so that the notification comes up on a clear screen.
        node->SetActive(false);
        CompleteTransitionEvent();
    }
}

void LoadingPanel::DrawEdgeColors() {
    // The two draws are independent, so both edges can get the same colour. The list must not be
    // empty, which OnCheck reports.
    dissolveMat->SetColor("_EdgeColour1", Random::Pick(edgeColors));
    dissolveMat->SetColor("_EdgeColour2", Random::Pick(edgeColors));
}

void LoadingPanel::SwitchToHub() {
    // The player may come from a level or from a mini-game, so the views of both are closed,
    // whichever was open.
    const Provider& provider = *Provider::Instance();
    provider.hubUI->SetMenusActive(true);
    provider.hubUI->preStartScreen->node->SetActive(false);
    provider.hubUI->playSelectorScreen->node->SetActive(false);

    provider.hubUI->playSelectorScreen->hubMiniGamesManager->ClosePreStartPanels();
    provider.hubUI->playSelectorScreen->At("MAIN").SetActive(true);
    provider.hubUI->node->SetActive(true);

    provider.gameUI->node->SetActive(false);
    provider.gameUI->losePanel->SetActive(false);
    provider.gameUI->victoryPanel->SetActive(false);
    Common::DisableAllChildsInParent(*provider.miniGamesUI);

    provider.hubScene->ShowMap(false);
    provider.hubScene->node->SetActive(true);
    provider.gameLevel->node->SetActive(false);
    Common::DisableAllChildsInParent(*provider.miniGamesParent);

    provider.hubScene->SetHubAmbience();
    provider.hubUI->Initialize();

    provider.gameLevel->node->Require<Rain>().StopRain();
    provider.gameLevel->node->Require<Snow>().StopSnow();
    provider.gameLevel->endLevelPanelHeroAvatarObj->SetActive(false);
}

void LoadingPanel::SwitchToLevel() {
    Provider::Instance()->ShowLevelView();
    // The index must lie within the list of worlds; `at` throws otherwise.
    GameLevel::Instance()->InitializeLevel(BD::Instance()->worlds.at(targetLevelIndex));
}

void LoadingPanel::SwitchToMiniGame() {
    const Provider& provider = *Provider::Instance();
    provider.hubUI->node->SetActive(false);
    provider.hubScene->node->SetActive(false);
    const MiniGames::MiniGame* game = MiniGames::MiniGame::Named(targetMiniGameName);
    if (!game) return;

    // A game's index is also the position of its node under the parent, so the order of those
    // children must match.
    Node& root = provider.miniGamesParent->Child(game->index);
    root.SetActive(true);
    MiniGames::GameEngine& engine = root.Require<MiniGames::GameEngine>();
    engine.InitializeGame();
    engine.PlayEventMusic();
}

void LoadingPanel::CompleteTransitionEvent() {
    if (_targetState != Destination::Hub) return;
    const HubUI& hub = *HubUI::Instance();
    if (hub.showLevelCompleteNotification) hub.levelCompleteNotification->Show();
}

void LoadingPanel::OnCheck(Problems& problems) const {
    if (edgeColors.empty()) problems.emplace_back("it needs an edge colour");
}
