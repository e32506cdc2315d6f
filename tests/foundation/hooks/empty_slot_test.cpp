/*
 * Checks that a call to an empty hook slot is logged once per slot name, and that it becomes a
 * fault once the game is marked as assembled. The reports and the mark outlive a test, so the
 * fixture resets them around it.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/hooks/empty_slot.h"
#include "platform/core/log.h"

namespace {

class EmptySlotTest : public testing::Test {
protected:
    EmptySlotTest() { QARVO::Hooks::ResetEmptySlotReports(); }
    ~EmptySlotTest() override {
        QARVO::Hooks::MarkComposed(false);
        QARVO::Hooks::ResetEmptySlotReports();
    }

    int Mentions(const std::string& name) const {
        int count = 0;
        for (const auto& entry : log.Entries()) count += entry.message.find(name) != std::string::npos ? 1 : 0;
        return count;
    }

    platform::ScopedLogCapture log;
};

TEST_F(EmptySlotTest, ACallToAnEmptySlotIsLoggedOncePerSlot) {
    for (int call = 0; call < 3; ++call) {
        QARVO::Hooks::ReportEmptySlot("Probe::First");
        QARVO::Hooks::ReportEmptySlot("Probe::Second");
    }
    EXPECT_EQ(Mentions("Probe::First"), 1);
    EXPECT_EQ(Mentions("Probe::Second"), 1);
}

TEST_F(EmptySlotTest, OnceTheGameIsAssembledAnEmptySlotIsAFault) {
    QARVO::Hooks::MarkComposed(true);
#ifdef NDEBUG
    QARVO::Hooks::ReportEmptySlot("Probe::Assembled");
    // Must be an ASSERT, because back() below needs at least one entry.
    ASSERT_EQ(Mentions("Probe::Assembled"), 1);
    EXPECT_EQ(log.Entries().back().level, platform::LogLevel::Error);
#else
    // Without NDEBUG the call ends the process. The death test runs it in a child process and
    // matches the message there.
    EXPECT_DEATH(QARVO::Hooks::ReportEmptySlot("Probe::Assembled"), "assembled game");
#endif
}

}  // namespace
