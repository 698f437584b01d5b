/*
 * Takes the lock on one folder three times, with a simulated host recording the message boxes. The
 * second attempt overlaps the first and must fail both by exception and by a box; the third comes
 * after the first lock is released.
 */
#include <gmock/gmock.h>

#include <optional>

#include "platform/desktop/ProfileLock.h"
#include "platform/device/Device.h"
#include "tools/playtest/device/SimulatedHost.h"
#include "tools/playtest/device/TemporaryFolder.h"

namespace {

using testing::HasSubstr;

TEST(ProfileLock, ASecondCopyIsToldInAMessageBoxAsWellAsByTheLine) {
    const TemporaryFolder folder;
    SimulatedHost firstHost, secondHost;
    // Held in an optional so that it can be released midway through the test.
    std::optional<ProfileLock> first(std::in_place, folder.Path(), firstHost);
    try {
        const ProfileLock second(folder.Path(), secondHost);
        ADD_FAILURE() << "a second copy took the folder";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("already running on " + folder.Path()));
        ASSERT_EQ(secondHost.messageBoxes.size(), 1);
        EXPECT_EQ(secondHost.messageBoxes[0].first, Device::ProductName());
        EXPECT_EQ(secondHost.messageBoxes[0].second,
                  "Another copy of the game is already running on " + folder.Path() + ".");
    }
    EXPECT_TRUE(firstHost.messageBoxes.empty());

    first.reset();
    const ProfileLock next(folder.Path(), secondHost);
    // Still the one box from before: a lock that succeeds shows none.
    EXPECT_EQ(secondHost.messageBoxes.size(), 1);
}

}  // namespace
