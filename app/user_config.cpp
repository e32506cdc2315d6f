#include "app/user_config.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"

namespace {

std::shared_ptr<platform::AudioMixer>& KeptMixer() {
    static std::shared_ptr<platform::AudioMixer> mixer;
    return mixer;
}

struct StoredVolume {
    std::string_view key;
    float fallback;
};

}  // namespace

void UserConfig::SetOutputMixer(std::shared_ptr<platform::AudioMixer> mixer) {
    KeptMixer() = std::move(mixer);
    if (!KeptMixer()) return;
    for (const StoredVolume& volume : {StoredVolume{PlayerPrefsKey::BGMVolume, 0.5F}, StoredVolume{PlayerPrefsKey::SFXVolume, 0.5F},
                                       StoredVolume{PlayerPrefsKey::VCFXVolume, 1.0F}}) {
        const float stored = PlayerPrefsManager::Get<float>(volume.key, volume.fallback);
        KeptMixer()->SetFloat(volume.key, VolumeToDecibels(stored));
    }
}

std::shared_ptr<platform::AudioMixer> UserConfig::OutputMixer() { return KeptMixer(); }

float UserConfig::VolumeToDecibels(float volume) {
    if (!(volume > 0.0F)) return -144.0F;
    return 20.0F * std::log10(3.0F * volume);
}
