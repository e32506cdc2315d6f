#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

// Compares a text log with its golden file; QARVO_UPDATE_GOLDEN=1 writes the file instead and skips the test.
inline void ExpectGoldenLog(const std::string& log, const std::filesystem::path& golden) {
    if (const char* update = std::getenv("QARVO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream(golden) << log;
        GTEST_SKIP() << "golden log written to " << golden;
    }
    std::ifstream in(golden);
    ASSERT_TRUE(in) << "no golden log at " << golden;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(log, expected.str());
}

}  // namespace test_support
