#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/device/AdFormat.h"

using AnalyticsValue = std::variant<bool, int, double, std::string>;

struct AnalyticsSettings {
    std::string key;
    bool crashReporting = false;
    bool dataSending = false;
    int sessionTimeoutSeconds = 0;
    bool locationTracking = false;
    bool logging = false;
    bool firstActivationIsUpdate = false;
};

/// A change to one attribute of the player's profile.
struct ProfileUpdate {
    enum class Operation { Set, Add };

    std::string attribute;
    Operation operation = Operation::Set;
    AnalyticsValue value;
};

/// What one shown advertisement earned.
struct AdRevenue {
    std::string network;
    double amount = 0;
    std::string currency;
    std::string unitId;
    AdFormat format = AdFormat::Banner;
    std::string precision;
};

/// Collects what players do. Whatever is reported before `Activate` is dropped.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Activate(const AnalyticsSettings& settings) = 0;
    /// The payload is a JSON object, or empty.
    virtual void ReportEvent(const std::string& name, const std::string& payload) = 0;
    virtual void ReportProfile(const std::vector<ProfileUpdate>& updates) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    /// Sends what is buffered.
    virtual void Flush() = 0;
};
