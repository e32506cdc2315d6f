#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The shared preference store opens the file under $QARVO_HOME on first use: point it at a folder of
// this test program's own before any test runs.
class PrefsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string folder = (std::filesystem::temp_directory_path() / "qarvo-prefs-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        folder_ = folder;
        ::setenv("QARVO_HOME", folder_.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::filesystem::path folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PrefsEnvironment);

}  // namespace
