/*
 * Turns an address into a parsed controller by reading its file and clip files from an asset
 * store, and shares the result between callers. SharedAnimatorController tries its cache first and
 * falls back to LoadAnimatorController, which hands LoadClip to the parser as its clip finder.
 */
#include "platform/anim/animator_assets.h"

#include <map>
#include <string>

#include "platform/anim/animation_data_error.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// A missing file gives nullptr, which FromJson reports with the state that named the clip;
// unusable clip text throws from here.
std::shared_ptr<const AnimationClip> LoadClip(const AssetStore& store, const std::string& clipName) {
    const auto file = store.LoadAsset<AnimationClipFile>(clipName);
    if (!file) return nullptr;
    return std::make_shared<const AnimationClip>(
        AnimationClip::FromJson(clipName, file->Text(), "animation clip \"" + clipName + "\""));
}

}  // namespace

std::shared_ptr<const AnimatorController> LoadAnimatorController(const AssetStore& store, std::string_view address) {
    const std::string source = "animator controller \"" + std::string(address) + "\"";
    try {
        const auto file = store.LoadAsset<AnimatorControllerFile>(address);
        if (!file) {
            Log::Error("There is no " + source);
            return nullptr;
        }
        return AnimatorController::FromJson(file->Name(), file->Text(), source,
                                            [&store](const std::string& clipName) { return LoadClip(store, clipName); });
    } catch (const AnimationDataError& error) {
        Log::Error(std::string("Cannot use ") + error.what());
    } catch (const AssetLoadError& error) {
        Log::Error("Cannot read " + source + ": " + error.what());
    }
    return nullptr;
}

std::shared_ptr<const AnimatorController> SharedAnimatorController(std::string_view address) {
    // Weak entries do not keep a controller loaded; an expired one is replaced by the next
    // successful load. A failed load is not stored, so the next call tries again.
    static std::map<std::string, std::weak_ptr<const AnimatorController>, std::less<>> loaded;
    auto found = loaded.find(address);
    if (found != loaded.end()) {
        if (auto controller = found->second.lock()) return controller;
    }
    auto controller = LoadAnimatorController(*AssetStore::Shared(), address);
    if (controller) loaded[std::string(address)] = controller;
    return controller;
}

}  // namespace platform
