/*
 * Loads text, fonts and mixer settings from temporary folders or from a root that does not exist.
 * Resources are addressed by a path without extension and kept in a cache, so the tests compare
 * pointers and counts to see what the cache still holds. The mixer is read straight from a JSON
 * file and needs no Resources object.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include "support/temporary_folder.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "platform/audio/mixer.h"
#include "platform/text/font.h"

namespace {

TEST(Resources, LoadsByPathWithoutTheExtensionAndCaches) {
    test_support::TemporaryFolder content;
    content.Write("Locale/English.txt", "Title,Hello");
    platform::Resources resources(content.Path());
    auto first = resources.Load<platform::TextAsset>("Locale/English");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text(), "Title,Hello");
    EXPECT_EQ(first->Name(), "English");
    // Comparing shared pointers compares addresses, so this shows that the second load returned
    // the same object and not an equal copy.
    EXPECT_EQ(resources.Load<platform::TextAsset>("Locale/English"), first);
    EXPECT_EQ(resources.Load<platform::TextAsset>("Locale/Klingon"), nullptr);
    EXPECT_EQ(resources.Load<platform::TextAsset>("../Locale/English"), nullptr);
}

TEST(Resources, UnloadingNeverFreesWhatSomeoneHolds) {
    test_support::TemporaryFolder content;
    content.Write("Held.txt", "held");
    content.Write("Dropped.txt", "dropped");
    platform::Resources resources(content.Path());
    auto held = resources.Load<platform::TextAsset>("Held");
    // The shared pointer returned here dies at the end of the statement, leaving the cache as the
    // sole owner; the weak pointer watches without keeping the asset alive.
    std::weak_ptr<platform::TextAsset> dropped = resources.Load<platform::TextAsset>("Dropped");
    // The one asset freed is "Dropped"; `held` still owns the other, which therefore stays cached.
    EXPECT_EQ(resources.UnloadUnusedAssets(), 1u);
    EXPECT_TRUE(dropped.expired());
    // Unload removes the cache's reference and no more, so the text can still be read through
    // `held`.
    resources.Unload(held);
    EXPECT_EQ(resources.CachedCount(), 0u);
    EXPECT_EQ(held->Text(), "held");
}

TEST(Resources, TheSystemNotoFontsStandInForTheNamedFonts) {
    platform::Resources resources("/nonexistent-content/Resources");
    auto japanese = resources.Load<platform::Font>("Font/NotoSansJP-Black");
    auto korean = resources.Load<platform::Font>("Font/RixYeoljeongdo_Pro_Regular");
    ASSERT_NE(japanese, nullptr) << "fonts-noto-cjk must be installed";
    ASSERT_NE(korean, nullptr);
    EXPECT_EQ(japanese->Name(), "NotoSansJP-Black");
    EXPECT_EQ(korean->Name(), "RixYeoljeongdo_Pro_Regular");
    EXPECT_EQ(std::string(TTF_FontFaceFamilyName(japanese->Face(24))), "Noto Sans CJK JP");
    EXPECT_EQ(std::string(TTF_FontFaceFamilyName(korean->Face(24))), "Noto Sans CJK KR");
}

TEST(Resources, AFontWithoutFileOrStandInIsMissing) {
    platform::Resources resources("/nonexistent-content/Resources");
    EXPECT_EQ(resources.Load<platform::Font>("Font/Unknown"), nullptr);
}

TEST(AudioMixer, SetsAndReadsOnlyExposedParameters) {
    test_support::TemporaryFolder content;
    content.Write("AudioMixer.mixer", R"({"ExposedParameters": {"BGMVolume": 0, "SFXVolume": -3.5}})");
    auto mixer = platform::AudioMixer::FromFile(content.Path() / "AudioMixer.mixer", "AudioMixer");
    EXPECT_EQ(mixer->GetFloat("SFXVolume"), -3.5F);
    EXPECT_TRUE(mixer->SetFloat("BGMVolume", -6.0F));
    EXPECT_EQ(mixer->GetFloat("BGMVolume"), -6.0F);
    EXPECT_FALSE(mixer->SetFloat("Unexposed", 1.0F));
    // The refused SetFloat must not have created the parameter as a side effect.
    EXPECT_EQ(mixer->GetFloat("Unexposed"), std::nullopt);
    // This is valid JSON, but an array where an object is expected, so it fails on its shape and
    // not on its syntax.
    content.Write("Broken.mixer", "[1, 2]");
    EXPECT_THROW(platform::AudioMixer::FromFile(content.Path() / "Broken.mixer", "Broken"), platform::AssetLoadError);
}

}  // namespace
