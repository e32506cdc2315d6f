#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/anim/animator_controller.h"
#include "platform/assets/asset_store.h"
#include "platform/assets/text_assets.h"

namespace platform {

// The two asset kinds of the animators, JSON text under the "anim" label: controllers
// (content/anim/RewardPopup.controller) and the clips they name (content/anim/RewardPopup_Start.anim).
class AnimatorControllerFile final : public TextBackedAsset<AnimatorControllerFile> {
public:
    using TextBackedAsset::TextBackedAsset;
    static constexpr std::array<std::string_view, 1> kExtensions{".controller"};
};

class AnimationClipFile final : public TextBackedAsset<AnimationClipFile> {
public:
    using TextBackedAsset::TextBackedAsset;
    static constexpr std::array<std::string_view, 1> kExtensions{".anim"};
};

// The controller at `address` in `store`, with the clips it names, each found in the store by its
// name. nullptr, with an error naming the file and the fault, when it or a clip is missing or unusable.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const AssetStore& store, std::string_view address);

// The same from AssetStore::Shared(), read once while anything still holds it, so the many animators
// of a list share one controller. Main thread only.
std::shared_ptr<const AnimatorController> SharedAnimatorController(std::string_view address);

}  // namespace platform
