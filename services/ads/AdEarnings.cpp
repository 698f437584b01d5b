/*
 * Sends earnings to the analytics as an exact revenue record and as a rounded counter on the
 * player's profile, and counts a watched advertisement for formats other than banners.
 */
#include "services/ads/AdEarnings.h"

#include <cmath>

#include "services/analytics/CollectAnalytics.h"

void ReportAdEarnings(const std::string& network, double dollars, const std::string& unitId, AdFormat format) {
    using enum CollectAnalytics::AttributeType;
    constexpr double kFiveDecimals = 1e5;

    CollectAnalytics& analytics = *CollectAnalytics::Instance();
    analytics.AdRevenueLogEvent(network, dollars, "USD", unitId, format);
    if (format != AdFormat::Banner) analytics.LogUserCustomAttribute("WatchedAds", 1, CounterInt);
    // For example, 0.0123456 is sent as 0.01235.
    const double rounded = std::nearbyint(dollars * kFiveDecimals) / kFiveDecimals;
    analytics.LogUserCustomAttribute("Ads Revenue", rounded, CounterFloat);
}
