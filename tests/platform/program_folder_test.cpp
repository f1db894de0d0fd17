// SPDX-License-Identifier: GPL-3.0-or-later
// The running program's folder, where the game finds the files it carries beside itself.
#include <gtest/gtest.h>

#include <errno.h>
#include <unistd.h>

#include <string>

#include "platform/program_folder.h"

namespace yolkanto::testing {
namespace {

TEST(ProgramFolder, IsTheFolderThatHoldsTheRunningProgram) {
    std::string folder = runningProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_NE(folder.back(), '/') << "no trailing separator";
    EXPECT_EQ(access((folder + "/" + program_invocation_short_name).c_str(), X_OK), 0);
}

}  // namespace
}  // namespace yolkanto::testing
