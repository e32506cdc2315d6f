#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/render/bitmap.h"
#include "platform/ui/templates/ui_template.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

constexpr const char* kDemoTemplate = "Demo/DemoPanel";
// Antialiasing and font rasterising may differ by a step or two between library builds.
constexpr int kChannelTolerance = 8;
constexpr double kMostDifferingPixels = 0.002;

std::filesystem::path GoldenFile() { return std::filesystem::path(QARVO_TEST_DIR) / "golden" / "demo_panel.png"; }

int LargestChannelDifference(Color a, Color b) {
    const auto byte = [](float channel) { return static_cast<int>(Color::ToByte(channel)); };
    return std::max({std::abs(byte(a.r) - byte(b.r)), std::abs(byte(a.g) - byte(b.g)), std::abs(byte(a.b) - byte(b.b)),
                     std::abs(byte(a.a) - byte(b.a))});
}

class GoldenImage : public UiFixture {};

// QARVO_UPDATE_GOLDEN=1 writes the golden picture anew instead of comparing; look at it before keeping it.
TEST_F(GoldenImage, DemoTemplateDrawsAsRecorded) {
    ASSERT_NE(UiTemplates::Find(kDemoTemplate)->Instantiate(nullptr), nullptr);
    driver_->AdvanceFrames(1);
    const auto actual = target_->ReadPixels();
    ASSERT_NE(actual, nullptr);
    const std::filesystem::path written = std::filesystem::temp_directory_path() / "qarvo_demo_panel_actual.png";
    ASSERT_TRUE(actual->SavePng(written));
    if (const char* update = std::getenv("QARVO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(GoldenFile().parent_path());
        std::filesystem::copy_file(written, GoldenFile(), std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "golden picture written to " << GoldenFile();
    }
    const auto golden = Bitmap::Load(GoldenFile());
    ASSERT_NE(golden, nullptr) << "no golden picture at " << GoldenFile();
    ASSERT_EQ(golden->Width(), actual->Width());
    ASSERT_EQ(golden->Height(), actual->Height());
    size_t differing = 0;
    for (int y = 0; y < golden->Height(); ++y) {
        for (int x = 0; x < golden->Width(); ++x) {
            if (LargestChannelDifference(golden->PixelAt(x, y), actual->PixelAt(x, y)) > kChannelTolerance) ++differing;
        }
    }
    const double share = static_cast<double>(differing) / (golden->Width() * golden->Height());
    EXPECT_LE(share, kMostDifferingPixels) << differing << " pixels differ; this run's picture is " << written;
}

}  // namespace
