#pragma once

#include <string>

class EndGold;
class GameLevel;
class Node;

/// Fills the level screen's victory or defeat panel with how the level went.
class EndPanel {
public:
    EndPanel(const GameLevel& level, bool isVictory);

    /// Call it before the world's records are updated, which a defeat is compared with.
    void Show(const EndGold& gold) const;
    bool IsShown() const;
    void ShowBonusTaken(int amount) const;

private:
    void SetText(const std::string& path, std::string text) const;
    void ShowFigures() const;
    void ShowProgress() const;
    void ShowGold(const EndGold& gold) const;
    void UpdateEndPanelEscortContent(const Node& targetParent) const;

    const GameLevel& _level;
    bool _isVictory;
    Node& _panel;
};
