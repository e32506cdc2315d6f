// The animation files: a clip ("clip" on the first line) or an animator controller (any other first line), whose
// states may name the shipped clips. What reads is then played: every state's clip is stepped frame by frame past
// its end, announcing its events, and every track is sampled on the way.
// Seeds: content/anim/*.anim clip
// Seeds: content/anim/*.controller controller
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_data_error.h"
#include "platform/anim/animator_assets.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/clip_playback.h"
#include "platform/assets/asset_file.h"
#include "support/fuzz_input.h"

namespace {

constexpr int kFrames = 90;
constexpr double kFrameSeconds = 1.0 / 30.0;

// The shipped clips by name, for the controllers to name.
const std::map<std::string, std::shared_ptr<const platform::AnimationClip>>& ShippedClips() {
    static const auto clips = [] {
        std::map<std::string, std::shared_ptr<const platform::AnimationClip>> found;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QARVO_SOURCE_DIR) / "content/anim")) {
            if (entry.path().extension() != ".anim") continue;
            const std::string name = entry.path().stem().string();
            found[name] = std::make_shared<const platform::AnimationClip>(
                platform::AnimationClip::FromJson(name, platform::ReadAssetFile(entry.path()), name));
        }
        return found;
    }();
    return clips;
}

void Play(const platform::AnimationClip* clip) {
    platform::ClipPlayback playback;
    playback.Start(clip, 0);
    size_t events = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        playback.Advance(kFrameSeconds, [&events](const platform::AnimationEvent&) { return ++events < 1000; });
        if (clip == nullptr) continue;
        for (const auto& track : clip->tracks) track.Sample(playback.Seconds());
    }
    playback.NormalizedTime();
    playback.ReachedEnd();
}

void ReadClip(std::string_view text) {
    const auto clip = platform::AnimationClip::FromJson("Fuzz", text, "clip Fuzz");
    Play(&clip);
}

void ReadController(std::string_view text) {
    const auto controller = platform::AnimatorController::FromJson(
        "Fuzz", text, "controller Fuzz", [](const std::string& name) -> std::shared_ptr<const platform::AnimationClip> {
            const auto found = ShippedClips().find(name);
            return found == ShippedClips().end() ? nullptr : found->second;
        });
    for (const auto& state : controller->States()) Play(state.clip.get());
    controller->DefaultState();
    controller->ClipLengths();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = fuzz::SplitFirstLine(fuzz::Bytes(data, size));
    fuzz::ExpectCleanRead([&] { input.name == "clip" ? ReadClip(input.body) : ReadController(input.body); });
    return 0;
}
