/*
 * Checks that a fault in design data is logged as one warning per pair of table and key, however
 * often and from however many threads it is reported. Each test opens a log capture, provokes
 * faults through Report, Skip or Found, and then reads the captured entries back. A pair already
 * used by another test would stay silent, and the count expected here would come out short.
 */
#include "data/faults/design_fault.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"

// The guard remembers what it reported for the whole run, so every test uses tables and keys of its own.
namespace {

using platform::LogLevel;
using platform::ScopedLogCapture;

// Nine calls on three distinct pairs leave three entries. Key b_1 occurs under two tables and is
// logged for both, so neither the table nor the key alone identifies a fault.
TEST(DesignFaultTest, ReportsEachTableAndKeyOnceNamingBothAndTheProblem) {
    ScopedLogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        DesignFault::Report("OnceBuffInfo", "b_1", "no effect id");
        DesignFault::Report("OnceBuffInfo", "b_2", "no effect id");
        DesignFault::Report("OnceAreaInfo", "b_1", "no effect id");
    }
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_EQ(entries[0].message, "OnceBuffInfo, record b_1: no effect id");
    EXPECT_EQ(entries[1].message, "OnceBuffInfo, record b_2: no effect id");
    EXPECT_EQ(entries[2].message, "OnceAreaInfo, record b_1: no effect id");
}

TEST(DesignFaultTest, SkipReportsAndReturnsTheCallersFallback) {
    ScopedLogCapture log;
    EXPECT_EQ(DesignFault::Skip("SkipInfo", "k", "unusable", -1), -1);
    // The same pair again, with a fallback of another type: the fallback still comes back, but
    // nothing more is logged, hence the count of one below.
    EXPECT_EQ(DesignFault::Skip("SkipInfo", "k", "unusable", std::string("none")), "none");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1U);
    EXPECT_TRUE(log.Contains("SkipInfo, record k: unusable"));
}

TEST(DesignFaultTest, FoundPassesRecordsThroughAndReportsOnlyAMissingNamedOne) {
    const int record = 7;
    struct Case {
        const int* found;
        std::string key;
        const char* logged;  // nullptr: nothing is logged
    };
    const Case cases[] = {
        {&record, "found_1", nullptr},
        {nullptr, "missing_1", "FoundInfo, record missing_1: no such record"},
        {nullptr, "", nullptr},
    };
    for (const Case& c : cases) {
        // Opened inside the loop, so each case counts only its own entries.
        ScopedLogCapture log;
        EXPECT_EQ(DesignFault::Found(c.found, "FoundInfo", c.key), c.found) << c.key;
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), c.logged ? 1U : 0U) << c.key;
        if (c.logged) {
            EXPECT_EQ(entries[0].message, c.logged);
        }
    }
}

TEST(DesignFaultTest, FoundNamesANumberKeyByItsValue) {
    ScopedLogCapture log;
    EXPECT_EQ(DesignFault::Found(static_cast<const int*>(nullptr), "NumberInfo", 0), nullptr);
    // An int8_t is a character type; printed as one it would give the character with code 12
    // instead of the digits.
    EXPECT_EQ(DesignFault::Found(static_cast<const int*>(nullptr), "NumberInfo", int8_t{12}), nullptr);
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].message, "NumberInfo, record 0: no such record");
    EXPECT_EQ(entries[1].message, "NumberInfo, record 12: no such record");
}

TEST(DesignFaultTest, ThreadsReportingOneKeyTogetherLogItOnce) {
    ScopedLogCapture log;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([] {
            for (int n = 0; n < 100; ++n) DesignFault::Report("ThreadInfo", "shared", "no such record");
        });
    }
    // All threads must finish before the count is read; together they make 800 calls.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1U);
}

}  // namespace
