/*
 * Holds one mixer for the process and writes the three stored volumes to it, each read from the
 * preferences and converted by LinearToDecibel. Keep applies them itself, so a newly kept mixer
 * needs no further call.
 */
#include "foundation/audio/output_mixer.h"

#include <cmath>
#include <utility>

#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"

namespace OutputMixer {
namespace {

std::shared_ptr<platform::AudioMixer>& KeptMixer() {
    static std::shared_ptr<platform::AudioMixer> mixer;
    return mixer;
}

constexpr float kDefaultMusic = 0.5F;
constexpr float kDefaultEffects = 0.5F;
constexpr float kDefaultVoice = 1.0F;

}  // namespace

void Keep(std::shared_ptr<platform::AudioMixer> mixer) {
    KeptMixer() = std::move(mixer);
    ApplyStoredVolumes();
}

std::shared_ptr<platform::AudioMixer> Kept() { return KeptMixer(); }

// Nothing here watches the preferences; call this again after a stored volume changes.
void ApplyStoredVolumes() {
    const auto& mixer = KeptMixer();
    if (!mixer) return;
    mixer->SetFloat(PlayerPrefsKey::BGMVolume, LinearToDecibel(MusicVolume()));
    mixer->SetFloat(PlayerPrefsKey::SFXVolume, LinearToDecibel(EffectVolume()));
    mixer->SetFloat(PlayerPrefsKey::VCFXVolume, LinearToDecibel(VoiceVolume()));
}

float MusicVolume() { return PlayerPrefsManager::Get<float>(PlayerPrefsKey::BGMVolume, kDefaultMusic); }
float EffectVolume() { return PlayerPrefsManager::Get<float>(PlayerPrefsKey::SFXVolume, kDefaultEffects); }
float VoiceVolume() { return PlayerPrefsManager::Get<float>(PlayerPrefsKey::VCFXVolume, kDefaultVoice); }

float LinearToDecibel(float linear) {
    // The negated test also catches NaN, for which the comparison is false.
    if (!(linear > 0.0F)) return -144.0F;
    // The factor 3 puts 0 dB at a volume of one third: 0.5 gives about 3.5 dB and 1.0 about 9.5
    // dB.
    return 20.0F * std::log10(3.0F * linear);
}

}  // namespace OutputMixer
