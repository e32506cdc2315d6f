/*
 * Builds the headless setup shared by the UI tests in dependency order: the render target, the UI
 * system that draws into it, then the driver that operates that system.
 */
#include "ui_fixture.h"

#include <cstdlib>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"

namespace platform {

UiFixture::UiFixture() {
    // Must precede creation of the target. The final 0 keeps a video driver already chosen in the
    // environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    target_ = RenderTarget::CreateOffscreen();
    ui_ = std::make_unique<UiSystem>(loop_, *target_);
    ui_->Attach();
    driver_ = std::make_unique<UiTestDriver>(*ui_);
}

SceneObject& UiFixture::MakeCanvas(const char* name, int sortingOrder) {
    SceneObject& object = CreateUiNode(name, nullptr).Owner();
    object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

SceneObject& UiFixture::MakeImageNode(const char* name, SceneObject& parent, Vector2 position, Vector2 size) {
    RectTransform& rect = CreateUiNode(name, &parent);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    rect.Owner().AddComponent<Image>();
    return rect.Owner();
}

}  // namespace platform
