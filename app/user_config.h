#pragma once

#include <memory>

#include "platform/audio/mixer.h"

// The user's options as they reach the platform; here, the mixer volumes.
class UserConfig {
public:
    // Keeps the mixer for the run and applies the stored music, effect and voice volumes
    // ("BGMVolume", "SFXVolume", "VCFXVolume") to its exposed parameters of the same names.
    // An absent mixer is kept and nothing is applied.
    static void SetOutputMixer(std::shared_ptr<platform::AudioMixer> mixer);
    static std::shared_ptr<platform::AudioMixer> OutputMixer();

    // A volume from 0 to 1 as the mixer's decibels: 20 × log10(3 × volume), and -144 (silence) for 0.
    // Anything at or below 0, or not a number, is silence, so a bad stored value never reaches the
    // mixer as a NaN.
    static float VolumeToDecibels(float volume);
};
