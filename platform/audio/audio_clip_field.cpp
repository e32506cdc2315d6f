/*
 * Turns a template's JSON value into a shared clip, looking in a cache by address before asking
 * the asset store. A value of the wrong type throws, while a sound that cannot be loaded is logged
 * and gives null.
 */
#include "platform/audio/audio_clip_field.h"

#include <map>
#include <string>

#include "platform/assets/asset_load_error.h"
#include "platform/assets/asset_store.h"
#include "platform/core/log.h"

namespace platform {

std::shared_ptr<AudioClip> FieldValue<std::shared_ptr<AudioClip>>::Read(const nlohmann::json& value,
                                                                         const BindingContext& context) {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) throw TemplateError("expected a clip address or null");
    // Weak pointers let a clip go once its last user drops it; lock() then gives null and the
    // address is loaded again. Failed addresses are likewise retried and logged on each read.
    static std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> clips;
    const std::string address = value.get<std::string>();
    if (auto known = clips[address].lock()) return known;
    std::shared_ptr<AudioClip> clip;
    try {
        clip = AssetStore::Shared()->LoadAsset<AudioClip>(address);
    } catch (const AssetLoadError& error) {
        Log::Error(context.Location() + ": " + error.what());
        return nullptr;
    }
    if (!clip) Log::Error(context.Location() + ": no sound \"" + address + "\"");
    clips[address] = clip;
    return clip;
}

}  // namespace platform
