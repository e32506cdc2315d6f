#pragma once

#include <memory>
#include <optional>

#include "platform/audio/mixer.h"

// The player's device-local options: three volumes applied to the mixer in decibels and three
// switches. Each lives in the preferences under its own name; the volume and energy-save getters
// read them on every call, the visual-effect and automatic rank-up switches once, then from a cache
// that their setters keep current. Main thread only.
class UserConfig {
public:
    // Keeps the mixer for the run and applies the stored music, effect and voice volumes
    // ("BGMVolume", "SFXVolume", "VCFXVolume") to its exposed parameters of the same names.
    // An absent mixer is kept and nothing is applied.
    static void SetOutputMixer(std::shared_ptr<platform::AudioMixer> mixer);
    static std::shared_ptr<platform::AudioMixer> OutputMixer();
    // Sets the mixer's three parameters from the stored volumes; nothing before a mixer is given.
    static void RefreshAudioMixer();

    // A volume from 0 to 1 as the mixer's decibels: 20 × log10(3 × volume), and -144 (silence) for 0.
    // Anything at or below 0, or not a number, is silence, so a bad stored value never reaches the
    // mixer as a NaN.
    static float LinearToDecibel(float linear);
    static float VolumeToDecibels(float volume) { return LinearToDecibel(volume); }

    // Volumes: default 0.5, 0.5 and 1; a set clamps to 0..1, stores and reapplies all three.
    static float BGMVolume();
    static void SetBGMVolume(float value);
    static float SFXVolume();
    static void SetSFXVolume(float value);
    static float VCFXVolume();
    static void SetVCFXVolume(float value);

    // Default on; a set also switches energy saving at once.
    static bool EnergySaveOn();
    static void SetEnergySaveOn(bool value);
    // Default on.
    static bool VisualEffectOn();
    static void SetVisualEffectOn(bool value);
    // Default off.
    static bool AutoRankUpOn();
    static void SetAutoRankUpOn(bool value);

    // Forgets the two cached switches, as a restart does.
    static void ResetCache();

private:
    inline static std::optional<bool> _visualEffectOn;
    inline static std::optional<bool> _autoRankUpOn;
};
