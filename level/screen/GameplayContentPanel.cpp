/*
 * Sets ui at each showing; overrides call it before using ui.
 */
#include "level/screen/GameplayContentPanel.h"

#include "level/screen/GameUI.h"

void GameplayContentPanel::ShowPanel() {
    ui = GameUI::Instance();
}
