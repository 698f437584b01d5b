#pragma once

#include "platform/scene/Component.h"

class GameUI;

/// One of the panels that the level screen's menu opens.
class GameplayContentPanel : public Component {
public:
    Handle<GameUI> ui;

    virtual void InitializePanel() {}
    virtual void ShowPanel();
    virtual void HidePanel() {}

    bool IsShown() const { return node->IsActive(); }

protected:
    GameplayContentPanel() = default;
};
