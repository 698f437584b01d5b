#pragma once

#include <string>
#include <string_view>

/// The shortest plain form with at most 7 significant digits: "12", "0.25", "1.234568E+07".
std::string NumberText(double value);

/// The same as a person writes it: a value that float arithmetic left within a rounding or two of a shorter decimal is
/// that decimal, so 0.05 + 2 × 0.025 reads "0.1" and not "0.09999999". For what the player reads; files keep
/// NumberText.
std::string ShownNumber(double value);

/// Exactly so many decimals: "2.0".
std::string FixedText(double value, int decimals);

/// At most so many decimals: "2", "2.5", "2.57".
std::string RoundedText(double value, int decimals);

/// Hours within the day, minutes and seconds: "1:05:09".
std::string DurationText(double seconds);

/// The same for a running timer, which never reads "0:00:00".
std::string CountdownText(double secondsLeft);

/// A value and, in green after an arrow, what it becomes: "10 ► 15".
std::string WithNextText(std::string_view current, std::string_view next);
