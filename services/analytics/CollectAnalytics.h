#pragma once

#include <string>
#include <vector>

#include "platform/device/AnalyticsService.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"
#include "services/analytics/UsedEventsList.h"

/// The game's one way to the analytics service. It reports nothing until Initialize, which follows the consent.
class CollectAnalytics : public Component, public Single<CollectAnalytics> {
public:
    /// `Once` is once per installation.
    enum class CollectType { Once, Infinity };
    enum class AttributeType { Bool, Number, String, CounterInt, CounterFloat };

    struct Parameter {
        std::string name;
        AnalyticsValue value;
    };
    using Parameters = std::vector<Parameter>;

    UsedEventsList usedEventsLists;
    bool collectAdRevenue = true;
    std::string analyticsKey;

    void Initialize();
    /// Reports, a moment later, that the game was opened.
    void SendGameStartAnalytic();

    void LogEvent(const std::string& eventName, bool sendImmediately = false,
                  CollectType collectType = CollectType::Infinity);
    /// The value is sent as text, whatever its type: `LogEvent("apply_buff", "ident", "gold")`.
    void LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticsValue& param,
                  bool sendImmediately = false, CollectType collectType = CollectType::Infinity);
    void LogEvent(const std::string& eventName, const std::string& param1Name, const AnalyticsValue& param1,
                  const std::string& param2Name, const AnalyticsValue& param2, bool sendImmediately,
                  CollectType collectType);
    /// The values keep their types and order: `LogEvent("daily_reward", {{"day", 3}, {"amount", "x2"}})`.
    void LogEvent(const std::string& eventName, const Parameters& parameters, bool sendImmediately = false,
                  CollectType collectType = CollectType::Infinity);

    /// Counters add the value; the other types set it.
    void LogUserCustomAttribute(const std::string& attribute, const AnalyticsValue& value, AttributeType attributeType);

    void AdRevenueLogEvent(const std::string& adNetwork, double money, const std::string& currency,
                           const std::string& adId, AdFormat adType);
    void AdRevenueLogEvent(const std::string& adNetwork, long micros, const std::string& currency,
                           const std::string& adId, AdFormat adType, const std::string& precision);

    DESCRIBE(CollectAnalytics, FIELDS(collectAdRevenue, analyticsKey), STATE(usedEventsLists),
             METHODS(Initialize, SendGameStartAnalytic))

private:
    /// Whether the event is to be sent; a once-only event is used up by the question.
    bool Admit(const std::string& eventName, CollectType collectType);
    Routine ReportGameOpen();

    bool _initialized = false;
};
