/*
 * Groups the loaded sound ids by scene context, in the order of kSoundFields.
 */
#include "data/resources/ui_sound_info.h"

void UISoundInfo::MakeUISoundList() {
    for (const auto& sound : ui_sound_detail::kSoundFields) {
        const std::string& id = this->*sound.Field;
        // Skipping before GetOrAdd means a context whose ids are all empty gets no entry.
        if (id.empty()) continue;
        SoundList.GetOrAdd(std::string(platform::EnumName(sound.Context))).push_back(id);
    }
}
