/*
 * Fills prize tiles with counts and opens the received pop-up, whose Window doubles as such a
 * tile.
 */
#include "hub/shared/PrizeView.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void ShowPrizeCount(const Node& prize, int count) {
    prize.At<Label>("_count").SetText(fmt::format("x{}", count));
}

void ShowReceived(Node& popUp, const Asset<Sprite>& icon, int count) {
    popUp.At<Image>("Window/Icon").sprite = icon;
    ShowPrizeCount(popUp.At("Window"), count);
    popUp.SetActive(true);
}
