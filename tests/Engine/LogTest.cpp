/*
 * Captures stderr around one message of each level to show that Info needs the verbose flag.
 */
#include "Engine/Log.h"

#include <gtest/gtest.h>

namespace corvane::test {

namespace {

std::string Printed(bool verbose) {
    Log::verbose = verbose;
    testing::internal::CaptureStderr();
    Log::Info("seated");
    Log::Warning("late");
    Log::Error("lost");
    // The flag is shared, so it must not stay on for later tests.
    Log::verbose = false;
    return testing::internal::GetCapturedStderr();
}

TEST(Logging, APlayerSeesOnlyWarningsAndErrors) {
    EXPECT_EQ(Printed(false), "warning: late\nerror: lost\n");
    EXPECT_EQ(Printed(true), "seated\nwarning: late\nerror: lost\n");
}

} // namespace

} // namespace corvane::test
