/*
 * Runs the tour once for each walk, as a test of its own, and expects a report without problems.
 */
#include <gtest/gtest.h>

#include "tools/playtest/runs/Run.h"
#include "tools/playtest/tour/Tour.h"

namespace {

std::vector<std::string> WalkNames() {
    std::vector<std::string> names;
    for (const auto& [name, walk] : Tour::Walks()) names.push_back(name);
    return names;
}

struct TourTest : testing::TestWithParam<std::string> {};

TEST_P(TourTest, FindsNothingWrongOnItsScreens) {
    const Json report = RunTour({.words = {"unused", GetParam()}, .pictures = false});
    // A walk that reached no screen would have no problems either.
    EXPECT_FALSE(report["screens"].empty());
    EXPECT_TRUE(report["problems"].empty()) << report["problems"].dump(1);
}

// Walk names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Walks, TourTest, testing::ValuesIn(WalkNames()), [](const auto& info) { return info.param; });

}  // namespace
