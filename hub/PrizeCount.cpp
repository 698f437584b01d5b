/*
 * Formats a prize's count and puts it in that prize's label.
 */
#include "hub/PrizeCount.h"

#include "platform/ui/Label.h"

void ShowPrizeCount(const Node& prize, int count) {
    prize.At<Label>("_count").SetText(fmt::format("x{}", count));
}
