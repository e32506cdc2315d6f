#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/render_target.h"

namespace test_support {

// Compares what a target shows now with a golden picture. QARVO_UPDATE_GOLDEN=1 writes the golden
// picture anew instead (the test is then skipped): look at it before keeping it. Antialiasing and
// font rasterising may differ by a step or two between library builds, so a few pixels may differ a
// little.
class GoldenImage {
public:
    static constexpr int kChannelTolerance = 8;
    static constexpr double kMostDifferingPixels = 0.002;

    static void Expect(const platform::RenderTarget& target, const std::filesystem::path& golden) {
        const auto actual = target.ReadPixels();
        ASSERT_NE(actual, nullptr);
        const auto written = std::filesystem::temp_directory_path() / ("qarvo_" + golden.stem().string() + "_actual.png");
        ASSERT_TRUE(actual->SavePng(written));
        if (const char* update = std::getenv("QARVO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
            std::filesystem::create_directories(golden.parent_path());
            std::filesystem::copy_file(written, golden, std::filesystem::copy_options::overwrite_existing);
            GTEST_SKIP() << "golden picture written to " << golden;
        }
        const auto expected = platform::Bitmap::Load(golden);
        ASSERT_NE(expected, nullptr) << "no golden picture at " << golden;
        ASSERT_EQ(expected->Width(), actual->Width());
        ASSERT_EQ(expected->Height(), actual->Height());
        size_t differing = 0;
        for (int y = 0; y < expected->Height(); ++y) {
            for (int x = 0; x < expected->Width(); ++x) {
                if (LargestChannelDifference(expected->PixelAt(x, y), actual->PixelAt(x, y)) > kChannelTolerance) ++differing;
            }
        }
        const double share = static_cast<double>(differing) / (expected->Width() * expected->Height());
        EXPECT_LE(share, kMostDifferingPixels) << differing << " pixels differ from " << golden << "; this run's picture is " << written;
    }

private:
    static int LargestChannelDifference(platform::Color a, platform::Color b) {
        const auto byte = [](float channel) { return static_cast<int>(platform::Color::ToByte(channel)); };
        return std::max({std::abs(byte(a.r) - byte(b.r)), std::abs(byte(a.g) - byte(b.g)), std::abs(byte(a.b) - byte(b.b)),
                         std::abs(byte(a.a) - byte(b.a))});
    }
};

}  // namespace test_support
