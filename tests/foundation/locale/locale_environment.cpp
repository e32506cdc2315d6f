#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "support/temporary_folder.h"

namespace {

// The packed resources come from this folder's content/, the preferences from a folder of this
// program's own: both are fixed on first use, so they are set before any test runs.
class LocaleEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ::setenv("QARVO_CONTENT", (std::filesystem::path(QARVO_TEST_DIR) / "content").c_str(), 1);
        home_ = std::make_unique<test_support::TemporaryFolderVariable>("QARVO_HOME");
    }
    void TearDown() override { home_.reset(); }

private:
    std::unique_ptr<test_support::TemporaryFolderVariable> home_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LocaleEnvironment);

}  // namespace
