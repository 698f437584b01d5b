#pragma once

#include <string>

#include "tools/playtest/Json.h"

struct BenchScene;

/// Gathers the benchmark's figures, prints each line for a reader as it arrives, and lists those over their limits.
class BenchReport {
public:
    void AddScene(const BenchScene& scene, Json figures);
    void AddEndurance(const Json& figures);
    void AddProgram(const Json& figures);
    void AddProblem(const std::string& where, const std::string& problem);

    Json Finish();

private:
    /// The figure as text, marked and noted if it is over.
    std::string Checked(const std::string& what, double figure, double limit, int decimals);

    Json _report = {{"scenes", Json::array()}, {"over", Json::array()}, {"problems", Json::array()}};
};
