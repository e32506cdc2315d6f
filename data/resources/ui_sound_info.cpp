#include "data/resources/ui_sound_info.h"

void UISoundInfo::MakeUISoundList() {
    for (const auto& sound : ui_sound_detail::kSoundFields) {
        const std::string& id = this->*sound.Field;
        if (id.empty()) continue;
        const std::string context(platform::EnumName(sound.Context));
        if (auto* list = SoundList.Find(context)) {
            list->push_back(id);
        } else {
            SoundList.Set(context, {id});
        }
    }
}
