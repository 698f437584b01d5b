/*
 * Keeps analytics as lines of JSON in a local file. Each report becomes one line for Record, which
 * drops it while inactive and otherwise adds it to _buffer. Flush passes the buffer to Store,
 * which appends it or, past the size limit, rewrites the file with the newest lines. Activate sets
 * the switch and the file size that these steps count on.
 */
#include "platform/standins/AnalyticsStandIn.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace {

using Json = nlohmann::ordered_json;

const std::string kFile = "analytics.jsonl";
constexpr size_t kMaxBufferBytes = 64 << 10;
// Indexed by the value of AdFormat, so the order must follow that enum.
constexpr const char* kFormatNames[] = {"banner", "interstitial", "rewarded"};

std::string ToLine(const Json& record) {
    // Without an indent the record stays on one line; invalid UTF-8 is replaced, where the default
    // would throw.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// The whole lines at the end of the text that fit in `bytes`.
std::string LastLines(const std::string& text, size_t bytes) {
    if (text.size() <= bytes) return text;
    // Starts one character before the tail, so that a line beginning exactly there is kept: for
    // "ab\ncd\n" and 3 bytes the search starts at 2, finds the line end there and returns "cd\n".
    const size_t lineEnd = text.find('\n', text.size() - bytes - 1);
    return lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1);
}

}  // namespace

AnalyticsStandIn::~AnalyticsStandIn() {
    // Writes the lines that have not yet filled the buffer.
    AnalyticsStandIn::Flush();
}

void AnalyticsStandIn::Activate(const AnalyticsSettings& settings) {
    _active = settings.dataSending;
    _fileBytes = _files.Exists(kFile) ? _files.Read(kFile).value_or("").size() : 0;
}

void AnalyticsStandIn::ReportEvent(const std::string& name, const std::string& payload) {
    // A payload must be empty or valid JSON, since it is nested as a value and not as quoted text.
    Record(ToLine({{"event", name}, {"payload", payload.empty() ? Json::object() : Json::parse(payload)}}));
}

void AnalyticsStandIn::ReportProfile(const std::vector<ProfileUpdate>& updates) {
    Json list = Json::array();
    for (const ProfileUpdate& update : updates) {
        const char* operation = update.operation == ProfileUpdate::Operation::Add ? "add" : "set";
        const Json value = std::visit([](const auto& held) { return Json(held); }, update.value);
        list.push_back({{"attribute", update.attribute}, {operation, value}});
    }
    Record(ToLine({{"profile", list}}));
}

void AnalyticsStandIn::ReportAdRevenue(const AdRevenue& revenue) {
    Json fields = {{"network", revenue.network},
                   {"amount", revenue.amount},
                   {"currency", revenue.currency},
                   {"unit", revenue.unitId},
                   {"type", kFormatNames[static_cast<int>(revenue.format)]}};
    if (!revenue.precision.empty()) fields["precision"] = revenue.precision;
    Record(ToLine({{"ad_revenue", fields}}));
}

void AnalyticsStandIn::Flush() {
    if (_buffer.empty()) return;
    if (!Store(std::exchange(_buffer, {}))) Log::Warning("Cannot write {}: {}", kFile, _files.LastError());
}

void AnalyticsStandIn::Record(const std::string& line) {
    if (!_active) return;
    _buffer += line;
    if (_buffer.size() >= kMaxBufferBytes) Flush();
}

bool AnalyticsStandIn::Store(const std::string& lines) {
    _fileBytes += lines.size();
    if (_fileBytes <= kMaxFileBytes) return _files.Append(kFile, lines);

    // Cutting to half the limit leaves room for many appends before the next rewrite.
    const std::string kept = LastLines(_files.Read(kFile).value_or("") + lines, kMaxFileBytes / 2);
    // On failure _fileBytes stays above the limit, so the next Store tries to rewrite again.
    if (!_files.Replace(kFile, kept)) return false;
    _fileBytes = kept.size();
    return true;
}
