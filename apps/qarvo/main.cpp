#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "apps/app_settings.h"
#include "platform/audio/audio_device.h"
#include "platform/render/render_target.h"
#include "platform/render/world_view.h"
#include "platform/scene/game_loop.h"
#include "platform/settings/installed_settings.h"
#include "platform/ui/ui_system.h"

namespace {

constexpr const char* kUsage = "usage: qarvo [--frames N] [--headless --frames N [--screenshot PATH]]";
constexpr const char* kEntryScene = "Entry";
constexpr double kHeadlessFrameSeconds = 1.0 / 60;

struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    // Where the last headless frame is written as a PNG.
    std::optional<std::filesystem::path> screenshot;
};

std::optional<int64_t> ParseFrameCount(std::string_view text) {
    int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 0) return std::nullopt;
    return count;
}

// nullopt for anything unknown or malformed, for --headless without --frames (it would never end) and
// for --screenshot without --headless.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames" && i + 1 < argc) {
            options.frames = ParseFrameCount(argv[++i]);
            if (!options.frames) return std::nullopt;
        } else if (argument == "--screenshot" && i + 1 < argc && *argv[i + 1] != '\0') {
            options.screenshot = std::filesystem::path(argv[++i]);
        } else {
            return std::nullopt;
        }
    }
    if (options.headless && !options.frames) return std::nullopt;
    if (options.screenshot && !options.headless) return std::nullopt;
    return options;
}

void RegisterScenes(platform::GameLoop& loop) {
    platform::SceneManager& scenes = loop.GetSceneManager();
    scenes.RegisterScene(kEntryScene, [](platform::SceneManager&) {});
    scenes.LoadScene(kEntryScene);
}

// Runs the frames on a virtual clock, drawing into an offscreen picture; the last one is written when asked.
int RunHeadless(const Options& options) {
    platform::GameLoop loop;
    std::unique_ptr<platform::RenderTarget> target;
    std::unique_ptr<platform::UiSystem> ui;
    if (options.screenshot) {
        target = platform::RenderTarget::CreateOffscreen();
        if (!target) return 1;
        ui = std::make_unique<platform::UiSystem>(loop, *target);
    }
    RegisterScenes(loop);
    loop.RunFrames(*options.frames, kHeadlessFrameSeconds);
    int code = 0;
    if (ui) {
        ui->DrawFrame();
        if (!target->SaveScreenshot(*options.screenshot)) code = 1;
    }
    ui.reset();
    loop.Quit();
    return code;
}

// In a window the world's sprites and effects are drawn under the UI and sounds are heard; headless runs
// draw only when a screenshot is asked for, and are silent.
int RunInWindow(const Options& options) {
    platform::GameLoop loop;
    if (!loop.OpenWindow()) return 1;
    const auto target = platform::RenderTarget::ForWindow(*loop.GetWindow());
    if (!target) return 1;
    platform::AudioDevice::Open();
    platform::UiSystem ui(loop, *target);
    ui.Attach();
    loop.SetDrawCallback([&target, &ui, &loop] {
        target->BeginFrame();
        platform::DrawWorld(*target, loop.GetSceneManager(), {});
        ui.DrawCanvases();
    });
    RegisterScenes(loop);
    loop.Run(options.frames);
    platform::AudioDevice::Close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    if (!InstallAppSettings("qarvo")) return 2;
    return options->headless ? RunHeadless(*options) : RunInWindow(*options);
}
