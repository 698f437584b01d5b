/*
 * Turns numbers into text for files and for the screen. ShownNumber looks for a shorter decimal
 * and hands it to NumberText, RoundedText trims what FixedText writes, and CountdownText shifts
 * the time before DurationText splits it.
 */
#include "state/numbers/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/device/DateTime.h"

std::string NumberText(double value) {
    // Negative zero compares equal too, and would otherwise print as "-0".
    if (value == 0) return "0";
    const std::string text = fmt::format("{:.7G}", value);
    // The library turns to exponents one decade earlier than our texts do.
    constexpr int kDecimalsOfThatDecade = 11;
    // At E-05 the first significant digit is the fifth decimal, so seven digits end at the
    // eleventh: "2.5E-05" becomes "0.000025".
    return text.ends_with("E-05") ? RoundedText(value, kDecimalsOfThatDecade) : text;
}

std::string ShownNumber(double value) {
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single) || single == 0) return NumberText(value);
    // A sum and a product of authored values are off by a rounding each.
    constexpr float kRoundings = 2;
    // Twice the gap to the next larger float, so the tolerance grows with the value.
    const float tolerance = kRoundings * (std::nextafter(std::abs(single), INFINITY) - std::abs(single));
    constexpr int kMostDigits = 7;
    for (int digits = 1; digits < kMostDigits; ++digits) {
        const double shorter = std::strtod(fmt::format("{:.{}G}", value, digits).c_str(), nullptr);
        // Fewest digits are tried first, so 0.09999999 already stops at one digit with 0.1.
        if (std::abs(shorter - single) <= tolerance) return NumberText(shorter);
    }
    return NumberText(value);
}

std::string FixedText(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

std::string RoundedText(double value, int decimals) {
    std::string text = FixedText(value, decimals);
    // Without a decimal point the trimming below would turn "10" into "1".
    if (decimals == 0) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string DurationText(double seconds) {
    const int withinDay = static_cast<int>(std::fmod(std::max(seconds, 0.0), DateTime::kSecondsPerDay));
    return fmt::format("{}:{:02}:{:02}", withinDay / 3600, withinDay / 60 % 60, withinDay % 60);
}

std::string CountdownText(double secondsLeft) {
    // DurationText drops fractions, so the added second makes 0.4 read "0:00:01".
    return DurationText(secondsLeft + 1);
}

std::string WithNextText(std::string_view current, std::string_view next) {
    return fmt::format("{}<color=lime> ► {}</color>", current, next);
}
