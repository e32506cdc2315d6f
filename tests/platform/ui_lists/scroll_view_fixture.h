#pragma once

#include "lists_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"

namespace ui_lists_test {

// A vertical scroll view in the middle of the screen: a 400 x 600 viewport (UI x 340..740,
// y 660..1260) and a content anchored to its top, 2000 high, so the content's y position runs
// from 0 (top shown) to 1400 (bottom shown).
class ScrollViewTest : public ListsTest {
protected:
    static constexpr Vector2 kCentre{540, 960};

    ScrollViewTest() {
        viewport = &Node("Scroll", *screen, {400, 600});
        viewport->Owner().AddComponent<platform::Image>();
        viewport->Owner().AddComponent<platform::RectMask>();
        content = &platform::CreateUiNode("Content", &viewport->Owner());
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        scroll = &viewport->Owner().AddComponent<platform::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }

    // Down at `from`, `steps` even moves with a frame after each, then up at `to`.
    void Drag(Vector2 from, Vector2 to, int steps = 10) {
        PressAndMove(from, to, steps);
        events.PointerUp(kFinger, to);
    }
    void PressAndMove(Vector2 from, Vector2 to, int steps) {
        events.PointerDown(kFinger, from);
        for (int step = 1; step <= steps; ++step) {
            events.PointerMove(kFinger, Vector2::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
            Frames(1);
        }
    }
    float ContentY() const { return content->AnchoredPosition().y; }

    static constexpr int kFinger = 0;
    platform::EventSystem events;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    platform::ScrollRect* scroll = nullptr;
};

}  // namespace ui_lists_test
