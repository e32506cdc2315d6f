#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/scene/game_loop.h"
#include "platform/settings/installed_settings.h"
#include "platform/settings/resolve_settings.h"
#include "platform/settings/settings_error.h"

namespace {

constexpr const char* kUsage = "usage: qarvo [--frames N] [--headless --frames N]";
constexpr const char* kEntryScene = "Entry";
constexpr double kHeadlessFrameSeconds = 1.0 / 60;

struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
};

std::optional<int64_t> ParseFrameCount(std::string_view text) {
    int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 0) return std::nullopt;
    return count;
}

// nullopt for anything unknown or malformed, and for --headless without --frames (it would never end).
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames" && i + 1 < argc) {
            options.frames = ParseFrameCount(argv[++i]);
            if (!options.frames) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (options.headless && !options.frames) return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    try {
        platform::InstallGameSettings(platform::ResolveGameSettings(platform::ProcessEnvironmentVariable));
    } catch (const platform::SettingsError& error) {
        std::fprintf(stderr, "qarvo: %s\n", error.what());
        return 2;
    }
    platform::GameLoop loop;
    platform::SceneManager& scenes = loop.GetSceneManager();
    scenes.RegisterScene(kEntryScene, [](platform::SceneManager&) {});
    scenes.LoadScene(kEntryScene);
    if (options->headless) {
        loop.RunFrames(*options->frames, kHeadlessFrameSeconds);
        loop.Quit();
        return 0;
    }
    if (!loop.OpenWindow()) return 1;
    loop.Run(options->frames);
    return 0;
}
