#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_settings.h"

namespace {

// The packed resources come from this folder's content/ for the whole program.
class LocaleEnvironment : public ::testing::Environment {
public:
    void SetUp() override { test_support::InstallContentRoot(std::filesystem::path(QARVO_TEST_DIR) / "content"); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LocaleEnvironment);

}  // namespace
