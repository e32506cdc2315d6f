/*
 * Checks that log captures nest: the inner one takes the entries while it lives, and its end hands
 * logging back to the outer one.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Log, CaptureSeesEachLevelAndRestoresThePreviousSink) {
    ScopedLogCapture outer;
    {
        ScopedLogCapture inner;
        Log::Info("loaded");
        Log::Warning("slow");
        Log::Error("failed to load MapDetailInfo");
        EXPECT_EQ(inner.Count(LogLevel::Information), 1u);
        EXPECT_EQ(inner.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(inner.Contains("MapDetailInfo"));
    }
    Log::Info("after");
    // A count of exactly one shows that the three inner entries did not reach the outer capture as
    // well.
    ASSERT_EQ(outer.Entries().size(), 1u);
    EXPECT_EQ(outer.Entries()[0].message, "after");
}
