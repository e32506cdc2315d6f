/*
 * Presses the battle HUD's automatic-skill, automatic-booster and speed toggles and checks the
 * button's look, the stored preference and the battle state that each one drives. The panel and
 * the party come from the HudTest fixture, while the preferences and PlayTimeInfo are static state
 * that panels share. That sharing lets one test build a second panel and find the first one's
 * settings. The last tests cover a stored setting with the toggles hidden, and the exit and result
 * events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud_fixture.h"
#include "platform/prefs/preference_store.h"

namespace {

class TogglesTest : public HudTest {
protected:
    // A value as a fresh start would read it from the preference file.
    template <class T>
    static T Stored(const char* key, T fallback) {
        // A second store opened on the same file reads what was written to disk, so a value held
        // only in the shared store's memory comes back as the fallback.
        platform::PreferenceStore reopened(platform::PreferenceStore::Shared().File());
        const std::string text = reopened.GetString(key);
        return text.empty() ? fallback : PlayerPrefsManager::Deserialize<T>(text);
    }
};

TEST_F(TogglesTest, EachToggleFlipsItsSettingItsLookAndWhatItDrives) {
    BuildParty({"hero"});
    struct Case {
        const char* press;
        bool autoSkill, autoBooster;
        float speed;
    };
    // The rows are one running sequence, not separate cases: each expects the state left by all
    // presses before it. The second TimeScale press, for example, returns the speed from 2 to 1
    // while both automatic toggles stay on.
    const std::vector<Case> presses{{"AutoSkill", true, false, 1},  {"TimeScale", true, false, 2},  {"AutoBooster", true, true, 2},
                                    {"TimeScale", true, true, 1},   {"AutoSkill", false, true, 1}};
    for (const Case& c : presses) {
        const std::string name = c.press;
        if (name == "AutoSkill") panel->OnClick_AutoPlaySkill();
        if (name == "AutoBooster") panel->OnClick_AutoPlayBooster();
        if (name == "TimeScale") panel->OnClick_TimeScale();
        EXPECT_EQ(panel->AutoPlaySkillBt()->Enabled(), c.autoSkill) << name;
        EXPECT_EQ(party[0]->IsAutoPlay, c.autoSkill) << "the skill buttons pass it on";
        EXPECT_EQ(panel->AutoPlayBoosterBt()->Enabled(), c.autoBooster) << name;
        EXPECT_EQ(panel->TimeScaleBt()->Enabled(), c.speed > 1) << name;
        EXPECT_FLOAT_EQ(PlayTimeInfo::TimeScale, c.speed) << name;
    }
}

TEST_F(TogglesTest, TheSettingsSurviveARestartAndAStoredSpeedIsAppliedAtOnce) {
    BuildParty({"hero"});
    panel->OnClick_AutoPlaySkill();
    panel->OnClick_AutoPlayBooster();
    panel->OnClick_TimeScale();
    PlayerPrefsManager::Save();
    // The fallbacks differ from the expected values, so a key missing from the file fails the
    // check.
    EXPECT_TRUE(Stored<bool>(UIPlayMainPanel::kAutoPlaySkillKey, false));
    EXPECT_TRUE(Stored<bool>(UIPlayMainPanel::kAutoPlayBoosterKey, false));
    EXPECT_FLOAT_EQ(Stored<float>(UIPlayMainPanel::kAutoTimeScaleKey, 1), 2.0f);

    // Play time is put back to 1 first, so the 2 expected below has to come from the new panel
    // applying the stored speed.
    PlayTimeInfo::SetTimeSace(1);
    UIPlayMainPanel* again = MakePanel();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->AutoPlaySkill());
    EXPECT_TRUE(again->AutoPlayBooster());
    EXPECT_FLOAT_EQ(PlayTimeInfo::TimeScale, 2.0f);
    EXPECT_TRUE(again->TimeScaleBt()->Enabled());
}

TEST_F(TogglesTest, AnOddStoredSpeedCountsAsFastAndTheNextPressSetsOne) {
    // 1.5 is neither of the two speeds the toggle switches between. Being above 1 it shows as
    // fast, so the press goes down to 1 and not up to 2.
    PlayerPrefsManager::Set<float>(UIPlayMainPanel::kAutoTimeScaleKey, 1.5f);
    BuildParty({"hero"});
    EXPECT_TRUE(panel->TimeScaleBt()->Enabled());
    panel->OnClick_TimeScale();
    EXPECT_FLOAT_EQ(PlayTimeInfo::TimeScale, 1.0f);
}

TEST_F(TogglesTest, WithoutTheUnlockTheTogglesHideYetAStoredAutomaticSkillStillApplies) {
    PlayerPrefsManager::Set<bool>(UIPlayMainPanel::kAutoPlaySkillKey, true);
    BuildParty({"hero", "mage"});
    EXPECT_FALSE(panel->AutoPlaySkillBt()->Owner().ActiveSelf());
    EXPECT_FALSE(panel->AutoPlayBoosterBt()->Owner().ActiveSelf());
    for (CharacterEntity* character : party) EXPECT_TRUE(character->IsAutoPlay) << character->Id;
    EXPECT_EQ(panel->GetSkillElement(SkillType::Skill), panel->Skill("mage")) << "the last spawned";
}

TEST_F(TogglesTest, TheExitConfirmationKeepsPlayStoppedAndTheResultHidesTheControls) {
    BuildParty({"hero"});
    panel->OnClick_Exit();
    EXPECT_TRUE(PlayTimeInfo::StopTime);
    // Play is resumed by hand because the exit press left it stopped.
    PlayTimeInfo::Play();
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::GameResult,
                                                              std::make_shared<QARVO::EventDisp::GameResultParam>());
    // The element type is spelled out because the three controls are converted to a common base
    // pointer.
    for (platform::Component* control : std::initializer_list<platform::Component*>{panel->TimeScaleBt(), panel->ExitBt(), panel->AutoNextBt()}) {
        EXPECT_FALSE(control->Owner().ActiveSelf()) << control->Owner().Name();
    }
}

}  // namespace
