#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The packed resources come from this folder's content/, the preferences from a folder of this
// program's own: both are fixed on first use, so they are set before any test runs.
class LocaleEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ::setenv("QARVO_CONTENT", (std::filesystem::path(QARVO_TEST_DIR) / "content").c_str(), 1);
        std::string folder = (std::filesystem::temp_directory_path() / "qarvo-locale-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        home_ = folder;
        ::setenv("QARVO_HOME", home_.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(home_); }

private:
    std::filesystem::path home_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LocaleEnvironment);

}  // namespace
