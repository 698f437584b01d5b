/*
 * Declares the hub component that ties the mini-game list to its pre-start panels. The public
 * methods without parameters are named in DESCRIBE, except ClosePreStartPanels, and pass a game
 * index or a clip name on to one private method per action.
 */
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "state/database/Indices.h"

class Label;

/// The play selector's list of mini-games, with a pre-start panel for each.
class HubMiniGamesManager : public Component {
public:
    /// Its children are the games' entries, by MiniGameIndex.
    Handle<Node> mainPanelMiniGamesListContent;
    // PreStartPanel picks among these three by MiniGameIndex, so a new game needs a panel here and
    // an entry there.
    Handle<Node> snakePreStartPanel;
    Handle<Node> riderPreStartPanel;
    Handle<Node> sentryPreStartPanel;
    Handle<Label> miniGamesTotalAvailableText;
    Handle<Node> miniGamesEnabledNotification;
    // Colours of a game's own count, with and without attempts left; the total uses constants of
    // its own.
    Color attemptAvailableColor;
    Color attemptDisableColor;

    // Rewrites the gold rewards too, so call it after permanent upgrades change.
    void UpdateData();
    /// At once, for a return to the hub.
    void ClosePreStartPanels();
    // Hides the notice without touching the stored key, which was set when it was shown.
    void HideMiniGamesEnabledNotification() { miniGamesEnabledNotification->SetActive(false); }

    // The clip names must match clips of the Animation on this component's node.
    void SelectSnake() { Select(MiniGameIndex::Snake, "ToSnake"); }
    void SelectRider() { Select(MiniGameIndex::Rider, "ToRider"); }
    void SelectSentry() { Select(MiniGameIndex::Sentry, "ToSentry"); }
    void HideSnakePanel() { HidePanel("FromSnake"); }
    void HideRiderPanel() { HidePanel("FromRider"); }
    void HideSentryPanel() { HidePanel("FromSentry"); }
    // Does nothing when the game has no attempts left.
    void StartSnakeMiniGame() { StartMiniGame(MiniGameIndex::Snake); }
    void StartRiderMiniGame() { StartMiniGame(MiniGameIndex::Rider); }
    void StartSentryMiniGame() { StartMiniGame(MiniGameIndex::Sentry); }

    DESCRIBE(HubMiniGamesManager,
             FIELDS(mainPanelMiniGamesListContent, snakePreStartPanel, riderPreStartPanel, sentryPreStartPanel),
             FIELDS(miniGamesTotalAvailableText, miniGamesEnabledNotification),
             FIELDS(attemptAvailableColor, attemptDisableColor), METHODS(UpdateData, HideMiniGamesEnabledNotification),
             METHODS(SelectSnake, SelectRider, SelectSentry, HideSnakePanel, HideRiderPanel, HideSentryPanel),
             METHODS(StartSnakeMiniGame, StartRiderMiniGame, StartSentryMiniGame))

private:
    void Select(int game, const char* clip);
    void HidePanel(const char* clip);
    void StartMiniGame(int game);

    Node& PreStartPanel(int game) const;
    void ShowMiniGamesEnabledNotification();
    void UpdateTotal();
    void UpdateEntry(int game);
    void UpdatePreStartPanel(int game);
    // Writes to the labels it is given, so one method serves entries and panels.
    void ShowAttempts(int game, Label& count, Label& timer) const;
};
