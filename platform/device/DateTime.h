#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

/// A date and time of day with no zone of its own. Durations are seconds.
class DateTime {
public:
    static constexpr double kSecondsPerDay = 86400;

    /// A date and time as a calendar and a clock show it.
    struct Fields {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;

        bool operator==(const Fields&) const = default;
    };

    DateTime() = default;
    static DateTime FromUnixSeconds(double seconds);
    /// Empty when there is no such moment in the years 1 to 9999.
    static std::optional<DateTime> FromFields(const Fields& fields);

    /// "03/01/2027 12:00:00"
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2027-03-01T12:00:00Z"
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "Mon, 01 Mar 2027 12:00:00 GMT"
    static std::optional<DateTime> ParseHttp(std::string_view text);

    /// The form that Parse reads.
    std::string ToString() const;
    std::string ToIso() const;
    Fields ToFields() const;
    double UnixSeconds() const { return _seconds; }
    /// Midnight at the start of the same day.
    DateTime Date() const;

    DateTime operator+(double seconds) const { return FromUnixSeconds(_seconds + seconds); }
    DateTime operator-(double seconds) const { return FromUnixSeconds(_seconds - seconds); }
    double operator-(DateTime earlier) const { return _seconds - earlier._seconds; }
    auto operator<=>(const DateTime&) const = default;

private:
    double _seconds = 0;
};
