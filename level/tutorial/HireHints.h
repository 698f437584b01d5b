#pragma once

#include <string>

class GameUI;
class Node;

/// A chain of pointing hands that leads through hiring one guard: the menu, a slot, the guard's row, the play button.
class HireHints {
public:
    HireHints(int slot, std::string row) : _slot(slot), _row(std::move(row)) {}

    void Start(const GameUI& ui);
    /// The steps are: 0 the escort panel opened, 1 the slot pressed, 2 the guard hired.
    void Continue(const GameUI& ui, int stepComplete) const;
    void End(const GameUI& ui);

private:
    Node& SlotHand(const GameUI& ui) const;
    Node& RowHand(const GameUI& ui) const;
    void HideHands(const GameUI& ui) const;

    int _slot;
    std::string _row;
    bool _running = false;
};
