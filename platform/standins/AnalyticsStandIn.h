#pragma once

#include <cstddef>
#include <string>

#include "platform/device/AnalyticsService.h"

class Files;

/// Keeps the analytics in analytics.jsonl, a line to a record. Nothing leaves the machine.
class AnalyticsStandIn : public AnalyticsService {
public:
    /// A file that would grow past this loses its older half.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    explicit AnalyticsStandIn(Files& files) : _files(files) {}
    ~AnalyticsStandIn() override;

    void Activate(const AnalyticsSettings& settings) override;
    void ReportEvent(const std::string& name, const std::string& payload) override;
    void ReportProfile(const std::vector<ProfileUpdate>& updates) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;
    void Flush() override;

private:
    void Record(const std::string& line);
    bool Store(const std::string& lines);

    Files& _files;
    std::string _buffer;
    size_t _fileBytes = 0;
    bool _active = false;
};
