#pragma once

#include <memory>

#include "platform/audio/mixer.h"

// The audio mixer the start-up load hands over, kept for the run, and the player's three stored volumes
// ("BGMVolume", "SFXVolume", "VCFXVolume", from 0 to 1) applied to its exposed parameters of the same
// names in decibels. Main thread only.
namespace OutputMixer {

// Keeps the mixer and applies the stored volumes; an absent mixer is kept and nothing is applied.
void Keep(std::shared_ptr<platform::AudioMixer> mixer);
std::shared_ptr<platform::AudioMixer> Kept();
// Sets the mixer's three parameters from the stored volumes; nothing before a mixer is kept.
void ApplyStoredVolumes();

// The stored volumes: default 0.5, 0.5 and 1.
float MusicVolume();
float EffectVolume();
float VoiceVolume();

// A volume from 0 to 1 as the mixer's decibels: 20 × log10(3 × volume), and -144 (silence) for 0.
// Anything at or below 0, or not a number, is silence, so a bad stored value never reaches the
// mixer as a NaN.
float LinearToDecibel(float linear);

}  // namespace OutputMixer
