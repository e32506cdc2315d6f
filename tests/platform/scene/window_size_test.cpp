#include <gtest/gtest.h>

#include "platform/scene/window.h"

using namespace platform;

namespace {

struct FitCase {
    WindowSize usable;
    WindowSize fitted;
};

class WindowFit : public testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, KeepsTheReferenceShapeWithinTheDisplay) {
    EXPECT_EQ(FitWindowSize({1080, 1920}, GetParam().usable), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowFit,
                         testing::Values(FitCase{{1920, 1080}, {547, 972}},    // a landscape desktop: height limits
                                         FitCase{{3840, 2400}, {1080, 1920}},  // room to spare: never above the reference
                                         FitCase{{600, 2000}, {540, 960}},     // a narrow display: width limits
                                         FitCase{{0, 0}, {540, 960}}));        // unknown display: half the reference

}  // namespace
