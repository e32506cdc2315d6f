/*
 * Checks how far a press may move before it becomes a drag: first the sum that turns a screen
 * density into a threshold, then the density per UI unit, then presses sent through the event
 * system. A density that cannot be known is passed on as 0 and ends as the default threshold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/screen_dpi.h"
#include "ui_fixture.h"

namespace {

struct DpiThresholdCase {
    const char* name;
    float dpi;
    int threshold;
};

constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
constexpr float kEndless = std::numeric_limits<float>::infinity();

const DpiThresholdCase kDpiThresholds[] = {
    {"Desktop96", 96, 18},
    {"Phone160", 160, 31},
    {"Phone326", 326, 64},
    {"Phone480", 480, 94},
    {"BelowOneUnit", 4, 0},
    {"AbsurdDensityStaysAnInt", 1e30F, std::numeric_limits<int>::max()},
    {"UnknownZero", 0, platform::EventSystem::kDefaultDragThreshold},
    {"UnknownNegative", -72, platform::EventSystem::kDefaultDragThreshold},
    {"UnknownNotANumber", kNoNumber, platform::EventSystem::kDefaultDragThreshold},
    {"UnknownEndless", kEndless, platform::EventSystem::kDefaultDragThreshold},
};

class DragThresholdFromDpi : public testing::TestWithParam<DpiThresholdCase> {};

TEST_P(DragThresholdFromDpi, IsHalfACentimetreTruncatedOrTheDefault) {
    EXPECT_EQ(platform::DragThresholdForDpi(GetParam().dpi), GetParam().threshold);
}

INSTANTIATE_TEST_SUITE_P(Cases, DragThresholdFromDpi, testing::ValuesIn(kDpiThresholds),
                         [](const testing::TestParamInfo<DpiThresholdCase>& info) { return std::string(info.param.name); });

// The density is divided by the scale: 160 / 0.5 is 320. An unusable density or a scale of 0 gives
// 0, which DragThresholdForDpi in turn maps to the default.
TEST(ScreenDensityInUiUnits, FollowsTheWindowsScaleOfTheReferencePicture) {
    EXPECT_FLOAT_EQ(platform::DpiInUiUnits(160, 1), 160);
    EXPECT_FLOAT_EQ(platform::DpiInUiUnits(160, 0.5F), 320) << "a window half the reference size: each unit is half a pixel";
    EXPECT_FLOAT_EQ(platform::DpiInUiUnits(320, 2), 160);
    EXPECT_EQ(platform::DpiInUiUnits(0, 1), 0);
    EXPECT_EQ(platform::DpiInUiUnits(kNoNumber, 1), 0);
    EXPECT_EQ(platform::DpiInUiUnits(160, 0), 0);
}

// Takes drags and writes down when one begins.
class DragBeginProbe : public platform::Component, public platform::IBeginDragHandler, public platform::IDragHandler {
public:
    void OnBeginDrag(platform::PointerEventData&) override { ++begun; }
    void OnDrag(platform::PointerEventData&) override {}

    int begun = 0;
};

class DragThresholdInUse : public platform::UiFixture {
protected:
    DragThresholdInUse() {
        platform::SceneObject& canvas = MakeCanvas("Canvas");
        probe_ = &MakeImageNode("Area", canvas, {0, 0}, {600, 600}).AddComponent<DragBeginProbe>();
    }

    // Presses at the centre, moves `distance` up and lets go; whether a drag began.
    bool Drags(float distance) {
        const platform::Vector2 centre = platform::Canvas::ScreenSize() / 2;
        // Counts are compared before and after, since the probe's count carries over from earlier
        // calls in the same test.
        const int before = probe_->begun;
        ui_->Events().PointerDown(0, centre);
        ui_->Events().PointerMove(0, {centre.x, centre.y + distance});
        // Lets go at the end so that the next call starts from a fresh press.
        ui_->Events().PointerUp(0, {centre.x, centre.y + distance});
        return probe_->begun > before;
    }

    DragBeginProbe* probe_ = nullptr;
};

TEST_F(DragThresholdInUse, AnOffscreenTargetKnowsNoDensityAndKeepsTheDefault) {
    EXPECT_EQ(platform::ScreenDpi(*target_), 0);
    EXPECT_EQ(ui_->Events().DragThreshold(), platform::EventSystem::kDefaultDragThreshold);
    // Reaching the threshold is enough: 9.5 falls short and 10 already drags.
    EXPECT_FALSE(Drags(9.5F));
    EXPECT_TRUE(Drags(10));
}

TEST_F(DragThresholdInUse, ASetThresholdDecidesWhenAPressDrags) {
    ui_->Events().SetDragThreshold(platform::DragThresholdForDpi(326));
    EXPECT_FALSE(Drags(63.5F));
    EXPECT_TRUE(Drags(64));
    // A negative threshold is held at 0.
    ui_->Events().SetDragThreshold(-3);
    EXPECT_EQ(ui_->Events().DragThreshold(), 0);
    EXPECT_TRUE(Drags(0.5F)) << "no threshold: any move drags";
}

}  // namespace
