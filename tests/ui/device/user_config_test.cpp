/*
 * Tests the volumes and switches of UserConfig against the stored preferences and an audio mixer.
 * Setters write to the preferences, volumes go to the mixer as decibels, and two of the switches
 * answer from a cache. The mixer and the cache are static state that outlasts a test, so the
 * fixture clears them, along with the preferences, before and after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/audio/mixer.h"
#include "ui/device/user_config.h"

namespace {

class UserConfigTest : public testing::Test {
protected:
    UserConfigTest() {
        PlayerPrefsManager::DeleteAll();
        // With the preferences already wiped, the first read after this finds the defaults and not
        // a value an earlier test cached.
        UserConfig::ResetCache();
        UserConfig::SetOutputMixer(nullptr);
    }
    ~UserConfigTest() override {
        UserConfig::SetOutputMixer(nullptr);
        UserConfig::ResetCache();
        PlayerPrefsManager::DeleteAll();
    }
};

// The expected values follow 20 * log10(3 * linear): 1/3 gives 0 dB, 0.5 gives 20 * log10(1.5) =
// 3.5218 and 1 gives 9.5424. Zero and negative input, which have no logarithm, give the floor of
// -144.
TEST_F(UserConfigTest, VolumesMapToDecibels) {
    struct Case {
        float linear;
        float decibels;
    };
    for (const Case& c : std::vector<Case>{{0.0F, -144.0F}, {1.0F / 3, 0.0F}, {0.5F, 3.5218F}, {1.0F, 9.5424F}, {-0.2F, -144.0F}}) {
        EXPECT_NEAR(UserConfig::LinearToDecibel(c.linear), c.decibels, 1e-3) << c.linear;
    }
}

TEST_F(UserConfigTest, VolumesDefaultClampAndReachTheMixerOnceItIsGiven) {
    EXPECT_FLOAT_EQ(UserConfig::BGMVolume(), 0.5F);
    EXPECT_FLOAT_EQ(UserConfig::SFXVolume(), 0.5F);
    EXPECT_FLOAT_EQ(UserConfig::VCFXVolume(), 1.0F);

    // No mixer is set yet, so these calls can only store; 1.5 is stored as 1.
    UserConfig::SetBGMVolume(1.5F);
    UserConfig::SetSFXVolume(0.0F);
    EXPECT_FLOAT_EQ(PlayerPrefsManager::Get<float>(PlayerPrefsKey::BGMVolume, -1), 1.0F) << "stored clamped";
    EXPECT_FLOAT_EQ(UserConfig::SFXVolume(), 0.0F);

    auto mixer = std::make_shared<platform::AudioMixer>(
        "Mixer", std::map<std::string, float, std::less<>>{{"BGMVolume", 0.0F}, {"SFXVolume", 0.0F}, {"VCFXVolume", 0.0F}});
    // Handing over the mixer pushes all three volumes at once, including the voice default of 1
    // that no setter touched.
    UserConfig::SetOutputMixer(mixer);
    EXPECT_NEAR(*mixer->GetFloat("BGMVolume"), 9.5424F, 1e-3);
    EXPECT_FLOAT_EQ(*mixer->GetFloat("SFXVolume"), -144.0F) << "a slider at 0 mutes its group";
    EXPECT_NEAR(*mixer->GetFloat("VCFXVolume"), 9.5424F, 1e-3);
    UserConfig::SetVCFXVolume(1.0F / 3);
    EXPECT_NEAR(*mixer->GetFloat("VCFXVolume"), 0.0F, 1e-3);
}

TEST_F(UserConfigTest, SwitchesHaveTheirDefaultsAndTwoOfThemAnswerFromTheirCache) {
    EXPECT_TRUE(UserConfig::EnergySaveOn());
    EXPECT_TRUE(UserConfig::VisualEffectOn());
    EXPECT_FALSE(UserConfig::AutoRankUpOn());

    // Written past UserConfig, after the reads above have filled its cache.
    PlayerPrefsManager::Set(PlayerPrefsKey::VisualEffectOn, false);
    PlayerPrefsManager::Set(PlayerPrefsKey::AutoRankUpOn, true);
    PlayerPrefsManager::Set(PlayerPrefsKey::EnergySaveOn, false);
    EXPECT_TRUE(UserConfig::VisualEffectOn()) << "read once, then cached";
    EXPECT_FALSE(UserConfig::AutoRankUpOn());
    EXPECT_FALSE(UserConfig::EnergySaveOn()) << "read every time";

    // The setter replaces the cached value too: the same switch answered false just before.
    UserConfig::SetAutoRankUpOn(true);
    EXPECT_TRUE(UserConfig::AutoRankUpOn());
    EXPECT_TRUE(PlayerPrefsManager::Get<bool>(PlayerPrefsKey::AutoRankUpOn, false));
}

}  // namespace
