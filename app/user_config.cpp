/*
 * Stores the player's options through PlayerPrefsManager and passes changes on to what they steer.
 * Volumes are not cached: RefreshAudioMixer reads them back from the preferences, converts them to
 * decibels and sets them on the kept mixer. Two switches are cached after their first read, and
 * their setters update store and cache together.
 */
#include "app/user_config.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "app/energy_save_controller.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/scene/game_loop.h"

namespace {

std::shared_ptr<platform::AudioMixer>& KeptMixer() {
    static std::shared_ptr<platform::AudioMixer> mixer;
    return mixer;
}

constexpr float kDefaultBgm = 0.5F;
constexpr float kDefaultSfx = 0.5F;
constexpr float kDefaultVoice = 1.0F;

// NaN becomes 0 first, since std::clamp only compares and would let it through. The value is
// stored before the refresh because the refresh reads the preferences, not this argument; 1.7 is
// stored as 1.
void StoreVolume(std::string_view key, float value) {
    PlayerPrefsManager::Set(key, std::clamp(std::isnan(value) ? 0.0F : value, 0.0F, 1.0F));
    UserConfig::RefreshAudioMixer();
}

bool CachedSwitch(std::optional<bool>& cache, std::string_view key, bool fallback) {
    // The fallback is cached too, so a preference written past the setters stays unseen until
    // ResetCache.
    if (!cache) cache = PlayerPrefsManager::Get<bool>(key, fallback);
    return *cache;
}

}  // namespace

void UserConfig::SetOutputMixer(std::shared_ptr<platform::AudioMixer> mixer) {
    KeptMixer() = std::move(mixer);
    RefreshAudioMixer();
}

std::shared_ptr<platform::AudioMixer> UserConfig::OutputMixer() { return KeptMixer(); }

void UserConfig::RefreshAudioMixer() {
    const auto& mixer = KeptMixer();
    if (!mixer) return;
    mixer->SetFloat(PlayerPrefsKey::BGMVolume, LinearToDecibel(BGMVolume()));
    mixer->SetFloat(PlayerPrefsKey::SFXVolume, LinearToDecibel(SFXVolume()));
    mixer->SetFloat(PlayerPrefsKey::VCFXVolume, LinearToDecibel(VCFXVolume()));
}

float UserConfig::LinearToDecibel(float linear) {
    // The negated test also catches NaN, along with 0 and negatives, for which log10 has no finite
    // result.
    if (!(linear > 0.0F)) return -144.0F;
    // The factor 3 puts 0 dB at one third: 0.5 gives about 3.5 dB and 1.0 about 9.5 dB.
    return 20.0F * std::log10(3.0F * linear);
}

float UserConfig::BGMVolume() { return PlayerPrefsManager::Get<float>(PlayerPrefsKey::BGMVolume, kDefaultBgm); }
void UserConfig::SetBGMVolume(float value) { StoreVolume(PlayerPrefsKey::BGMVolume, value); }
float UserConfig::SFXVolume() { return PlayerPrefsManager::Get<float>(PlayerPrefsKey::SFXVolume, kDefaultSfx); }
void UserConfig::SetSFXVolume(float value) { StoreVolume(PlayerPrefsKey::SFXVolume, value); }
float UserConfig::VCFXVolume() { return PlayerPrefsManager::Get<float>(PlayerPrefsKey::VCFXVolume, kDefaultVoice); }
void UserConfig::SetVCFXVolume(float value) { StoreVolume(PlayerPrefsKey::VCFXVolume, value); }

bool UserConfig::EnergySaveOn() { return PlayerPrefsManager::Get<bool>(PlayerPrefsKey::EnergySaveOn, true); }

void UserConfig::SetEnergySaveOn(bool value) {
    PlayerPrefsManager::Set(PlayerPrefsKey::EnergySaveOn, value);
    // The choice is stored either way; the controller is reached only while a game loop exists.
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
