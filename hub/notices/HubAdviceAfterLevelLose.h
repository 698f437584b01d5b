#pragma once

#include "platform/scene/Component.h"

/// Points a beginner who has lost a level to the upgrades and to the guards.
class HubAdviceAfterLevelLose : public Component {
public:
    bool CanShow() const;
    void Show() { node->SetActive(true); }

    void OpenUpgrades();
    void OpenGuards();
    void ClickClose() { Close("close"); }

    DESCRIBE(HubAdviceAfterLevelLose, METHODS(CanShow, Show, OpenUpgrades, OpenGuards, ClickClose))

private:
    void Close(const char* action);
};
