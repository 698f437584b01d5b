/*
 * Converts between a count of Unix seconds, calendar fields and three text forms. The parsers
 * share ParseAs, which ends in FromFields, and both formatters start from ToFields. The
 * conversions use timegm and gmtime_r, so the device's own zone never shifts a value.
 */
#include "platform/device/DateTime.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace {

constexpr int kFirstTmYear = 1900;
constexpr int kLastYear = 9999;

/// The program never changes the C locale, so the names of days and months are English.
std::optional<DateTime> ParseAs(std::string_view text, const char* format) {
    // strptime needs a terminating null, which a string_view does not promise.
    const std::string terminated(text);
    std::tm read{};
    // strptime returns null on a mismatch and otherwise the place where it stopped, so this one
    // comparison also refuses text left over after the date.
    if (strptime(terminated.c_str(), format, &read) != terminated.c_str() + terminated.size()) return std::nullopt;
    return DateTime::FromFields(
        {read.tm_year + kFirstTmYear, read.tm_mon + 1, read.tm_mday, read.tm_hour, read.tm_min, read.tm_sec});
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    DateTime result;
    result._seconds = seconds;
    return result;
}

std::optional<DateTime> DateTime::FromFields(const Fields& fields) {
    if (fields.year < 1 || fields.year > kLastYear) return std::nullopt;
    // A tm counts months from 0 and years from 1900: March 2027 is stored as month 2 of year 127.
    std::tm time{.tm_sec = fields.second,
                 .tm_min = fields.minute,
                 .tm_hour = fields.hour,
                 .tm_mday = fields.day,
                 .tm_mon = fields.month - 1,
                 .tm_year = fields.year - kFirstTmYear};
    const DateTime result = FromUnixSeconds(static_cast<double>(timegm(&time)));
    // timegm would turn 31 February into a day of March.
    if (result.ToFields() != fields) return std::nullopt;
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return ParseAs(text, "%m/%d/%Y %H:%M:%S");
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    return ParseAs(text, "%Y-%m-%dT%H:%M:%SZ");
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
    return ParseAs(text, "%a, %d %b %Y %H:%M:%S GMT");
}

std::string DateTime::ToString() const {
    const auto [year, month, day, hour, minute, second] = ToFields();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month, day, year, hour, minute, second);
}

std::string DateTime::ToIso() const {
    const auto [year, month, day, hour, minute, second] = ToFields();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", year, month, day, hour, minute, second);
}

DateTime::Fields DateTime::ToFields() const {
    // Rounding down matters before 1970: -0.5 belongs to 23:59:59 on 31 December 1969, while a
    // bare cast would give 0, the following midnight.
    const auto seconds = static_cast<std::time_t>(std::floor(_seconds));
    std::tm time{};
    gmtime_r(&seconds, &time);
    return {time.tm_year + kFirstTmYear, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

DateTime DateTime::Date() const {
    // For 90000 seconds the quotient is about 1.04, which floors to 1 and gives 86400. Flooring
    // also takes -1 back to -86400, the start of its own day.
    return FromUnixSeconds(std::floor(_seconds / kSecondsPerDay) * kSecondsPerDay);
}
