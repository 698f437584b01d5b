#pragma once

#include <string>

/// Sets a number of the player's analytics profile when it differs from `reported`, which is then updated and saved.
void ReportTotal(const std::string& attribute, int& reported, int total);
