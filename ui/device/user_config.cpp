/*
 * Reads and writes the player's options through the preferences and passes changes on to the parts
 * that use them. Volume setters go through StoreVolume, which also refreshes the mixer, and the
 * energy-save setter informs the controller. The two cached switches share CachedSwitch, and their
 * setters write both the preference and the cache.
 */
#include "ui/device/user_config.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "foundation/audio/output_mixer.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/scene/game_loop.h"
#include "ui/device/energy_save_controller.h"

namespace {

void StoreVolume(std::string_view key, float value) {
    // NaN is replaced first because clamp would let it through. 1.7 is stored as 1 and -0.2 as 0.
    PlayerPrefsManager::Set(key, std::clamp(std::isnan(value) ? 0.0F : value, 0.0F, 1.0F));
    ::OutputMixer::ApplyStoredVolumes();
}

bool CachedSwitch(std::optional<bool>& cache, std::string_view key, bool fallback) {
    // The fallback counts only on the first read without a stored value; later calls return the
    // cached one.
    if (!cache) cache = PlayerPrefsManager::Get<bool>(key, fallback);
    return *cache;
}

}  // namespace

// The leading colons are needed here: inside UserConfig the plain name OutputMixer means its own
// getter.
void UserConfig::SetOutputMixer(std::shared_ptr<platform::AudioMixer> mixer) { ::OutputMixer::Keep(std::move(mixer)); }
std::shared_ptr<platform::AudioMixer> UserConfig::OutputMixer() { return ::OutputMixer::Kept(); }
void UserConfig::RefreshAudioMixer() { ::OutputMixer::ApplyStoredVolumes(); }
float UserConfig::LinearToDecibel(float linear) { return ::OutputMixer::LinearToDecibel(linear); }

float UserConfig::BGMVolume() { return ::OutputMixer::MusicVolume(); }
void UserConfig::SetBGMVolume(float value) { StoreVolume(PlayerPrefsKey::BGMVolume, value); }
float UserConfig::SFXVolume() { return ::OutputMixer::EffectVolume(); }
void UserConfig::SetSFXVolume(float value) { StoreVolume(PlayerPrefsKey::SFXVolume, value); }
float UserConfig::VCFXVolume() { return ::OutputMixer::VoiceVolume(); }
void UserConfig::SetVCFXVolume(float value) { StoreVolume(PlayerPrefsKey::VCFXVolume, value); }

bool UserConfig::EnergySaveOn() { return PlayerPrefsManager::Get<bool>(PlayerPrefsKey::EnergySaveOn, true); }

void UserConfig::SetEnergySaveOn(bool value) {
    PlayerPrefsManager::Set(PlayerPrefsKey::EnergySaveOn, value);
    // Without a running game loop only the preference is written; the controller reads it when it
    // enters a scene.
    if (platform::GameLoop::Exists()) EnergySaveController::Instance().SetSaveMode(value);
}

bool UserConfig::VisualEffectOn() { return CachedSwitch(_visualEffectOn, PlayerPrefsKey::VisualEffectOn, true); }

void UserConfig::SetVisualEffectOn(bool value) {
    PlayerPrefsManager::Set(PlayerPrefsKey::VisualEffectOn, value);
    _visualEffectOn = value;
}

bool UserConfig::AutoRankUpOn() { return CachedSwitch(_autoRankUpOn, PlayerPrefsKey::AutoRankUpOn, false); }

void UserConfig::SetAutoRankUpOn(bool value) {
    PlayerPrefsManager::Set(PlayerPrefsKey::AutoRankUpOn, value);
    _autoRankUpOn = value;
}

void UserConfig::ResetCache() {
    _visualEffectOn.reset();
    _autoRankUpOn.reset();
}
