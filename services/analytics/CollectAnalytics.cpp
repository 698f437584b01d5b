/*
 * Turns game events, profile attributes and advertisement revenue into calls on the device's
 * analytics service. Each form of LogEvent passes through Admit, which drops events before
 * Initialize and repeats of once-only events, and then through Send with a payload that is either
 * empty or JSON. Attributes and revenue take their own path to the service. Initialize has to come
 * first, as it loads the list of used events, activates the service and opens Admit.
 */
#include "services/analytics/CollectAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/device/Device.h"
#include "state/numbers/Numbers.h"

REGISTER(CollectAnalytics)

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFirstOpenKey = "FIRST_APP_OPEN";
constexpr const char* kOpenTotalKey = "APP_OPEN_TOTAL";
constexpr float kGameOpenDelay = 1.2f;
constexpr int kSessionTimeoutSeconds = 300;
constexpr double kMicrosPerUnit = 1e6;

AnalyticsService& Service() {
    return *Device::Current().analytics;
}

void Send(const std::string& eventName, const std::string& payload, bool sendImmediately) {
    Service().ReportEvent(eventName, payload);
    // Comes after the report, so that the event just added is part of what is flushed.
    if (sendImmediately) Service().Flush();
}

std::string ToText(const AnalyticsValue& value) {
    // Taken out first because fmt would write a bool in lower case. Other values use fmt's own
    // form, so 3 becomes "3".
    if (const bool* truth = std::get_if<bool>(&value)) return *truth ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

// The parameters {{"day", 3}, {"amount", "x2"}} become {"day":3,"amount":"x2"}. An ordered_json
// keeps the order of insertion, where plain json would sort by name. If a name occurs twice the
// last value wins, and no parameters give {}.
std::string ToPayload(const CollectAnalytics::Parameters& parameters) {
    Json payload = Json::object();
    for (const auto& [name, value] : parameters) {
        payload[name] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // The replace handler puts U+FFFD in place of invalid UTF-8, on which dump would throw by
    // default.
    return payload.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void CollectAnalytics::Initialize() {
    usedEventsLists = UsedEventsList::Load();
    node->SetActive(true);
    Service().Activate({.key = analyticsKey,
                        .crashReporting = true,
                        .dataSending = true,
                        .sessionTimeoutSeconds = kSessionTimeoutSeconds});
    // Set last, so that Admit opens only when the list has been read and the service has been
    // activated.
    _initialized = true;
}

void CollectAnalytics::SendGameStartAnalytic() {
    Run(ReportGameOpen());
}

void CollectAnalytics::LogEvent(const std::string& eventName, bool sendImmediately, CollectType collectType) {
    if (!Admit(eventName, collectType)) return;
    if (collectType == CollectType::Once) Log::Message("Send Once Analytic Event: {}", eventName);
    Send(eventName, "", sendImmediately);
}

void CollectAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticsValue& param,
                                bool sendImmediately, CollectType collectType) {
    LogEvent(eventName, {{paramName, ToText(param)}}, sendImmediately, collectType);
}

void CollectAnalytics::LogEvent(const std::string& eventName, const std::string& param1Name,
                                const AnalyticsValue& param1, const std::string& param2Name,
                                const AnalyticsValue& param2, bool sendImmediately, CollectType collectType) {
    LogEvent(eventName, {{param1Name, param1}, {param2Name, param2}}, sendImmediately, collectType);
}

void CollectAnalytics::LogEvent(const std::string& eventName, const Parameters& parameters, bool sendImmediately,
                                CollectType collectType) {
    if (Admit(eventName, collectType)) Send(eventName, ToPayload(parameters), sendImmediately);
}

void CollectAnalytics::LogUserCustomAttribute(const std::string& attribute, const AnalyticsValue& value,
                                              AttributeType attributeType) {
    std::vector<ProfileUpdate> updates;
    // The type only chooses between Set and Add; the value is passed on as it is, with no check
    // against the type. A CounterInt of 5 adds 5 to the attribute, a Number of 5 replaces it.
    switch (attributeType) {
        case AttributeType::Bool:
        case AttributeType::Number:
        case AttributeType::String: updates.push_back({attribute, ProfileUpdate::Operation::Set, value}); break;
        case AttributeType::CounterInt:
        case AttributeType::CounterFloat: updates.push_back({attribute, ProfileUpdate::Operation::Add, value}); break;
    }
    Service().ReportProfile(updates);
}

void CollectAnalytics::AdRevenueLogEvent(const std::string& adNetwork, double money, const std::string& currency,
                                         const std::string& adId, AdFormat adType) {
    if (collectAdRevenue) Service().ReportAdRevenue({adNetwork, money, currency, adId, adType});
}

void CollectAnalytics::AdRevenueLogEvent(const std::string& adNetwork, long micros, const std::string& currency,
                                         const std::string& adId, AdFormat adType, const std::string& precision) {
    // An amount of 2500000 micros is 2.5 units of the currency.
    const double money = static_cast<double>(micros) / kMicrosPerUnit;
    if (collectAdRevenue) Service().ReportAdRevenue({adNetwork, money, currency, adId, adType, precision});
}

// The order of the tests matters: Add both checks and stores the name, so it is reached only for
// once-only events after Initialize. The name is stored before its event is sent.
bool CollectAnalytics::Admit(const std::string& eventName, CollectType collectType) {
    // Before Initialize the stored list has not been read, and adding a name would overwrite it.
    return _initialized && (collectType != CollectType::Once || usedEventsLists.Add(eventName));
}

Routine CollectAnalytics::ReportGameOpen() {
    co_await Wait(kGameOpenDelay);
    // With nothing stored the count reads 1. The first open sends Game_First_Open and stores 2;
    // the second sends Game_Open with open_number 2 and stores 3.
    const int openNumber = Prefs().GetInt(kOpenTotalKey, 1);
    if (Prefs().GetInt(kFirstOpenKey) != 0) {
        LogEvent("Game_Open", {{"open_number", openNumber}}, true);
    } else {
        LogEvent("Game_First_Open", true, CollectType::Once);
        Prefs().SetInt(kFirstOpenKey, 1);
    }
    // Saturating, so the count stays at the largest int instead of overflowing.
    Prefs().SetInt(kOpenTotalKey, SaturatingAdd(openNumber, 1));
}
