/*
 * Checks that replacing a file is all or nothing, by failing its operations one after another, and
 * that damaged copies are kept apart.
 */
#include <gtest/gtest.h>

#include "tools/playtest/device/SimulatedDevice.h"

TEST(Files, ReplacingLeavesTheOldContentsOrTheNewWhicheverOperationFails) {
    SimulatedDevice device;
    SimulatedFiles& files = device.files;
    ASSERT_TRUE(files.Replace("note", "old"));

    int failing = 1;
    // Fails the first operation, then the second, and so on, until the chosen number lies beyond
    // the last one and Replace succeeds.
    for (files.FailOperation(failing); !files.Replace("note", "new"); files.FailOperation(++failing)) {
        EXPECT_EQ(files.Read("note"), "old");
        EXPECT_FALSE(files.Exists("note.new"));
    }
    EXPECT_GT(failing, 1);
    // The failure set for the last round was never reached, so that success is a real one.
    EXPECT_TRUE(files.IsFailurePending()) << "a failure was reported as success";
    files.FailOperation(0);
    EXPECT_EQ(files.Read("note"), "new");
}

TEST(Files, DamagedCopiesNeverReplaceEachOther) {
    const TemporaryFolder folder;
    DiskFiles files(folder.Path());
    EXPECT_EQ(files.KeepDamaged("note", "first"), "note.damaged-1");
    EXPECT_EQ(files.KeepDamaged("note", "second"), "note.damaged-2");
    EXPECT_EQ(files.Read("note.damaged-1"), "first");
    // Keeping damaged copies does not create the file itself.
    EXPECT_FALSE(files.Read("note"));
    EXPECT_NE(files.LastError().find("No such file"), std::string::npos);
}
