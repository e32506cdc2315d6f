#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/sprite_frame.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_node.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// A sprite with soft alpha and a different colour in every pixel, so that a pixel blended twice, or
// blended over the wrong backdrop, shows.
std::shared_ptr<const SpriteFrame> SoftSprite(const char* name, float hue) {
    auto bitmap = Bitmap::Create(9, 7);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) bitmap->SetPixel(x, y, {hue, x / 8.0f, y / 6.0f, 0.25f + 0.1f * static_cast<float>((x + y) % 7)});
    }
    return std::make_shared<SpriteFrame>(name, bitmap, Rect{0, 0, 9, 7});
}

// Two overlapping canvases: a backdrop, a panel whose subtree holds an icon, a label and a masked
// window, and a widget far from the panel; over them a canvas faded by a canvas group. Frames skip
// when unchanged, so a changed frame is drawn again only where it changed.
class ChangedAreaRedraw : public UiFixture {
public:
    ChangedAreaRedraw() {
        target_->SetSkipUnchangedFrames(true);
        SceneObject& back = MakeCanvas("Back", 0);
        Picture("Backdrop", back, {0, 0}, {800, 800}, {0.3f, 0.5f, 0.8f, 0.6f});
        panel_ = &Picture("Panel", back, {-150, 100}, {400, 400}, {1, 1, 1, 0.8f});
        icon_ = &Picture("Icon", *panel_, {-80, 80}, {120, 120}, {1, 0.9f, 0.7f, 0.9f});
        RectTransform& label = CreateUiNode("Label", panel_);
        label.SetSizeDelta({300, 60});
        label.SetAnchoredPosition({0, -100});
        label_ = &label.Owner().AddComponent<Text>();
        label_->SetText("Panel label");
        label_->SetFontSize(30);
        window_ = &MakeImageNode("Window", *panel_, {60, -20}, {160, 160});
        window_->GetComponent<Image>()->SetColor({0.2f, 0.2f, 0.2f, 0.5f});
        mask_ = &window_->AddComponent<RectMask>();
        Picture("Masked", *window_, {40, 0}, {300, 100}, {0.9f, 0.4f, 0.4f, 0.7f});
        far_ = &Picture("Far", back, {300, -600}, {150, 150}, {0.6f, 1, 0.6f, 1});
        SceneObject& front = MakeCanvas("Front", 1);
        front.AddComponent<CanvasGroup>().SetAlpha(0.5f);
        Picture("Overlay", front, {-100, 150}, {300, 300}, {1, 1, 1, 0.7f});
    }

    SceneObject& Picture(const char* name, SceneObject& parent, Vector2 position, Vector2 size, Color color) {
        SceneObject& node = MakeImageNode(name, parent, position, size);
        Image& image = *node.GetComponent<Image>();
        image.SetSprite(SoftSprite(name, static_cast<float>(std::strlen(name) % 5) / 4.0f));
        image.SetColor(color);
        return node;
    }

    // The node's rectangle on the target, in whole pixels.
    PixelRect OnTarget(const SceneObject& node) const {
        const Rect world = node.GetComponent<RectTransform>()->WorldRect();
        const float height = static_cast<float>(target_->Size().height);
        return EnclosingPixels({world.x, height - world.YMax(), world.width, world.height});
    }

    bool Redrew(const PixelRect& rect) const {
        for (const PixelRect& redrawn : target_->RedrawnArea()) {
            if (redrawn.Overlaps(rect)) return true;
        }
        return false;
    }

    void RunFrame() { loop_.RunFrames(1, 1.0 / 60); }

    std::shared_ptr<Bitmap> Picture() const { return target_->ReadPixels(); }

    SceneObject* panel_ = nullptr;
    SceneObject* icon_ = nullptr;
    Text* label_ = nullptr;
    SceneObject* window_ = nullptr;
    RectMask* mask_ = nullptr;
    SceneObject* far_ = nullptr;
};

// The first pixel where the pictures differ, or "" when they are the same.
std::string FirstDifference(const Bitmap& actual, const Bitmap& expected) {
    for (int y = 0; y < expected.Height(); ++y) {
        const auto* a = static_cast<const uint8_t*>(actual.Surface()->pixels) + y * actual.Surface()->pitch;
        const auto* e = static_cast<const uint8_t*>(expected.Surface()->pixels) + y * expected.Surface()->pitch;
        if (std::memcmp(a, e, static_cast<size_t>(expected.Width()) * 4) == 0) continue;
        for (int x = 0; x < expected.Width(); ++x) {
            if (std::memcmp(a + x * 4, e + x * 4, 4) != 0) return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "";
}

struct SubtreeChange {
    std::string name;
    std::function<void(ChangedAreaRedraw&)> apply;
    // Whether the change is inside the panel's subtree (else it is the far widget's).
    bool insidePanel = true;
};

void PrintTo(const SubtreeChange& change, std::ostream* out) { *out << change.name; }

class EachChange : public ChangedAreaRedraw, public testing::WithParamInterface<SubtreeChange> {
public:
    // Made here so that the table can reach the fixture's nodes.
    static std::vector<SubtreeChange> Cases() {
        return {
            {"Sprite", [](ChangedAreaRedraw& at) { at.icon_->GetComponent<Image>()->SetSprite(SoftSprite("Other", 0.1f)); }},
            {"Colour", [](ChangedAreaRedraw& at) { at.icon_->GetComponent<Image>()->SetColor({0.2f, 0.3f, 1, 0.6f}); }},
            {"Text", [](ChangedAreaRedraw& at) { at.label_->SetText("Another label"); }},
            {"ActiveFlag", [](ChangedAreaRedraw& at) { at.icon_->SetActive(false); }},
            {"Placement", [](ChangedAreaRedraw& at) { at.icon_->GetComponent<RectTransform>()->SetAnchoredPosition({-60, 50}); }},
            {"Order", [](ChangedAreaRedraw& at) { at.icon_->SetSiblingIndex(99); }},
            {"Size", [](ChangedAreaRedraw& at) { at.icon_->GetComponent<RectTransform>()->SetSizeDelta({150, 90}); }},
            {"ChildAdded", [](ChangedAreaRedraw& at) { at.Picture("Added", *at.panel_, {100, 120}, {80, 80}, {1, 1, 1, 0.5f}); }},
            {"ChildRemoved", [](ChangedAreaRedraw& at) { Destroy(*at.icon_); }},
            {"MaskTurnedOff", [](ChangedAreaRedraw& at) { at.mask_->SetEnabled(false); }},
            {"MaskResized", [](ChangedAreaRedraw& at) { at.window_->GetComponent<RectTransform>()->SetSizeDelta({120, 200}); }},
            {"FarWidgetColour", [](ChangedAreaRedraw& at) { at.far_->GetComponent<Image>()->SetColor({1, 0, 0, 0.5f}); }, false},
        };
    }
};

TEST_F(ChangedAreaRedraw, AnUnchangedFrameRedrawsNothing) {
    RunFrame();
    ASSERT_FALSE(target_->RedrawnArea().empty());
    RunFrame();
    EXPECT_TRUE(target_->RedrawnArea().empty());
}

// Each kind of change redraws where it happened, and not the rest of the picture, and the picture is
// the one drawing the frame whole gives.
TEST_P(EachChange, RedrawsOnlyWhereItHappenedWithThePictureOfAWholeRedraw) {
    RunFrame();
    RunFrame();
    const PixelRect panel = OnTarget(*panel_);
    const PixelRect far = OnTarget(*far_);
    GetParam().apply(*this);
    RunFrame();
    const std::vector<PixelRect> redrawn = target_->RedrawnArea();
    ASSERT_FALSE(redrawn.empty());
    ASSERT_NE(redrawn.front(), (PixelRect{0, 0, target_->Size().width, target_->Size().height})) << "drawn whole";
    EXPECT_EQ(Redrew(panel), GetParam().insidePanel);
    EXPECT_EQ(Redrew(far), !GetParam().insidePanel);
    const auto kept = Picture();
    target_->ForceRedraw();
    RunFrame();
    EXPECT_EQ(FirstDifference(*kept, *Picture()), "");
}

INSTANTIATE_TEST_SUITE_P(InsideOrBeside, EachChange, testing::ValuesIn(EachChange::Cases()),
                         [](const testing::TestParamInfo<SubtreeChange>& info) { return info.param.name; });

// A text that ticks up every frame, over images and under a faded canvas, frame after frame.
TEST_F(ChangedAreaRedraw, AKeptPictureStaysTheWholeRedrawsPictureFrameAfterFrame) {
    RunFrame();
    for (int frame = 0; frame < 6; ++frame) {
        label_->SetText("Count " + std::to_string(frame * 37));
        icon_->GetComponent<RectTransform>()->SetAnchoredPosition({-80.0f + 3.5f * static_cast<float>(frame), 80});
        RunFrame();
        const auto kept = Picture();
        target_->ForceRedraw();
        RunFrame();
        ASSERT_EQ(FirstDifference(*kept, *Picture()), "") << "frame " << frame;
    }
}

}  // namespace
