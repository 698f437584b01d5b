/*
 * Sends a player total to analytics only when it has changed, saving the new value before it is
 * logged.
 */
#include "hub/shared/ReportedTotal.h"

#include "services/analytics/CollectAnalytics.h"
#include "state/save/SaveGame.h"

void ReportTotal(const std::string& attribute, int& reported, int total) {
    if (reported == total) return;
    reported = total;
    SaveGame::Instance()->SAVE();
    CollectAnalytics::Instance()->LogUserCustomAttribute(attribute, total, CollectAnalytics::AttributeType::Number);
}
