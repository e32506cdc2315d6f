// UI templates: parsed, built into a tree under a canvas (reusing the test templates by key), laid out and drawn
// for one frame into a small offscreen target (small, so that drawing does not take the run's time), then
// destroyed.
// Seeds: content/ui/Demo/*.prefab
// Seeds: tests/platform/ui/templates/*/*.prefab
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/render/render_target.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/templates/ui_template.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"
#include "support/fuzz_input.h"

namespace {

// A headless game loop whose UI draws into an offscreen target, with one canvas to build under.
struct Screen {
    Screen() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::UiTemplates::SetFolder(std::filesystem::path(QARVO_SOURCE_DIR) / "tests/platform/ui/templates");
        target = platform::RenderTarget::CreateOffscreen({216, 384});
        ui = std::make_unique<platform::UiSystem>(loop, *target);
        ui->Attach();
        canvas = &platform::CreateUiNode("Canvas", nullptr).Owner();
        canvas->AddComponent<platform::Canvas>();
    }

    platform::GameLoop loop;
    std::unique_ptr<platform::RenderTarget> target;
    std::unique_ptr<platform::UiSystem> ui;
    platform::SceneObject* canvas = nullptr;
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheScreen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Screen& screen = TheScreen();
    fuzz::ExpectCleanRead([&] {
        const auto parsed = platform::UiTemplate::Parse("Fuzz", fuzz::Bytes(data, size));
        if (!parsed) return;
        platform::SceneObject* root = parsed->Instantiate(screen.canvas);
        screen.loop.RunFrames(1, 1.0 / 60.0);
        if (root != nullptr) platform::Destroy(root);
    });
    screen.loop.RunFrames(1, 1.0 / 60.0);
    return 0;
}
