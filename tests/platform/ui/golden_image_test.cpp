/*
 * Draws the demo template to the test's target and compares the picture with a stored PNG; the
 * frame advanced in between is what draws the new nodes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/templates/ui_template.h"
#include "support/golden_image.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

constexpr const char* kDemoTemplate = "Demo/DemoPanel";

class GoldenImage : public UiFixture {};

TEST_F(GoldenImage, DemoTemplateDrawsAsRecorded) {
    ASSERT_NE(UiTemplates::Find(kDemoTemplate)->Instantiate(nullptr), nullptr);
    driver_->AdvanceFrames(1);
    test_support::GoldenImage::Expect(*target_, std::filesystem::path(QARVO_TEST_DIR) / "golden" / "demo_panel.png");
}

}  // namespace
