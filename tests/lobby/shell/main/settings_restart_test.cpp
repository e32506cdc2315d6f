/*
 * Checks that options survive a restart, and how the account id is prepared for copying. The first
 * test stores options through the same calls as the settings panel, saves, opens the settings
 * again over the same folder and drops the cached values before reading. Saving has to come before
 * the reopening, and dropping the cache before the reads. The second test needs no stored state.
 */
#include <gtest/gtest.h>

#include <optional>

#include "foundation/locale/locale_manager.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "lobby/shell/setting/setting_elements.h"
#include "lobby/shell/setting/setting_panel.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "shipped_content_root.h"
#include "support/temporary_folder.h"
#include "support/test_settings.h"
#include "ui/device/user_config.h"

namespace {

using QARVO::Lobby::Setting::PerformanceSettingElement;
using QARVO::Lobby::Setting::SettingButtonElement;
using QARVO::Lobby::Setting::SettingPanel;

// The content root comes first among the bases, so its settings are in place before the test body
// adds its own.
class SettingsAcrossARestart : private ShippedContentRoot, public ::testing::Test {};

// The options as the settings panel stores them, read again after the preference store is opened
// afresh from its file, as at the next start.
TEST_F(SettingsAcrossARestart, EveryOptionIsReadBackFromTheFile) {
    platform::ScopedLogCapture log;
    // Declared before run and kept through both openings, so the second one finds the file that
    // the first one wrote.
    test_support::TemporaryFolder home;
    // Held in an optional so that the settings can be ended and started again within one test.
    std::optional<test_support::ScopedSettings> run(std::in_place, [&](platform::GameSettings& s) { s.userDataFolder = home.Path(); });
    platform::GameLoop loop;
    LocaleManager::Instance().Release();
    LocaleManager::Instance().Init("Locale/Supported.json", platform::SystemLanguage::English);

    UserConfig::SetBGMVolume(0.25F);
    // Above the allowed range on purpose: 2.0 is expected to come back as 1.0.
    UserConfig::SetSFXVolume(2.0F);
    SettingButtonElement::Store(SettingType::FX, false);
    SettingButtonElement::Store(SettingType::AUTO_RANK_UP, true);
    platform::SceneObject& object = platform::SceneObject::Create("Settings");
    object.AddComponent<PerformanceSettingElement>().SetTargetFrame(30);
    object.AddComponent<SettingPanel>().ChangeLanguage(platform::SystemLanguage::Korean);
    PlayerPrefsManager::Save();

    // Ends the first run's settings and starts a second over the same folder, as a restart would.
    run.reset();
    run.emplace([&](platform::GameSettings& s) { s.userDataFolder = home.Path(); });
    // Without this the volumes could come from memory, and the test would not show that they were
    // in the file.
    UserConfig::ResetCache();
    EXPECT_FLOAT_EQ(UserConfig::BGMVolume(), 0.25F);
    EXPECT_FLOAT_EQ(UserConfig::SFXVolume(), 1.0F) << "volumes are held within 0 to 1";
    EXPECT_FALSE(SettingButtonElement::IsOn(SettingType::FX));
    EXPECT_TRUE(SettingButtonElement::IsOn(SettingType::AUTO_RANK_UP));
    EXPECT_TRUE(SettingButtonElement::IsOn(SettingType::SAVE_MODE)) << "an option never set keeps its default";
    // The second argument is the fallback for a missing key. 60 differs from the stored 30, so a
    // lost value would be noticed; the language below uses English against Korean in the same way.
    EXPECT_EQ(PlayerPrefsManager::Get<int32_t>(PlayerPrefsKey::TargetFrame, 60), 30);
    EXPECT_EQ(PlayerPrefsManager::Get<platform::SystemLanguage>(PlayerPrefsKey::Editor::Language, platform::SystemLanguage::English),
              platform::SystemLanguage::Korean);
    LocaleManager::Instance().Release();
}

TEST_F(SettingsAcrossARestart, TheCopiedAccountIdDropsItsPadding) {
    // Both "=" go, which leaves 10 of the 12 characters.
    EXPECT_EQ(SettingPanel::CopiedOid("AbCdEfGh12=="), "AbCdEfGh12");
    EXPECT_EQ(SettingPanel::CopiedOid("AbCdEfGh12"), "") << "a key without the padding copies nothing";
    EXPECT_EQ(SettingPanel::CopiedOid(""), "");
    // This store's keys are two cipher blocks: 44 characters ending in a single "=".
    const std::string key = "QWxwaGFCcmF2b0NoYXJsaWVEZWx0YUVjaG9Gb3h0cm8=";
    // With a single "=" just the last character goes, which leaves 43 of the 44.
    EXPECT_EQ(SettingPanel::CopiedOid(key), key.substr(0, key.size() - 1));
}

}  // namespace
