/*
 * Checks the effect manager's bookkeeping: serials, anchors, pools, play limits, music and scene
 * changes. The fixture registers a timed burst, a looping aura limited to two, a beep and a
 * looping theme, which the tests start through Play or PlayBgm. A play is then followed by its
 * serial: Exist, AnchorOf, GetController and Detach look it up, and the serial stops resolving
 * once the effect has ended or the manager was cleared.
 */
#include <gtest/gtest.h>

#include "effect_fixture.h"

namespace effect_test {
namespace {

using QARVO::Asset::LabelType;
using QARVO::Play::Effect::Controller::AudioEffectController;
using QARVO::Play::Effect::Controller::VisualEffectController;

class EffectManagerTest : public EffectTest {
protected:
    // These are added after the base constructor has run Prepare, which is early enough because
    // plays load their templates on demand.
    EffectManagerTest() {
        source->Add(LabelType::effect, "fx_burst", VisualTemplate("fx_burst", {{"PlayTime", 0.5}}, {0}));
        source->Add(LabelType::effect, "fx_aura", VisualTemplate("fx_aura", {{"Loop", true}, {"_duplicateCount", 2}}, {0}));
        source->Add(LabelType::audio, "sfx_beep", AudioTemplate("sfx_beep", {}, {{{"Clip", "audio/clips/OneSecond.wav"}}}));
        source->Add(LabelType::audio, "bgm_theme",
                    AudioTemplate("bgm_theme", {}, {{{"Clip", "audio/clips/ThreeSeconds.wav"}, {"IsLoop", true}, {"Volume", 0.8}}}));
    }
};

// The cases run in order on one manager, so each counter value builds on the one before. The
// failed load takes serial 2 but returns 0, which is why the next play gets 3.
TEST_F(EffectManagerTest, SerialsAreTakenAsTabled) {
    const EffectData both = Record("Both", "fx_burst", "sfx_beep");
    const EffectData blank = Record("Blank", " ", "");
    const EffectData missingAssets = Record("Missing", "fx_none", "sfx_none");
    EffectData noKeys;
    noKeys.Id = "NoKeys";
    struct Case {
        const char* name;
        const EffectData* record;
        int32_t expected;
        int32_t counterAfter;
    };
    const std::vector<Case> cases{
        {"a missing record takes none", nullptr, 0, 0},
        {"a record without keys takes none", &noKeys, 0, 0},
        {"blank keys take none", &blank, 0, 0},
        {"the first serial is 1", &both, 1, 1},
        {"a failed load consumes one", &missingAssets, 0, 2},
        {"the next success is two above the last", &both, 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Play(c.record), c.expected) << c.name;
        EXPECT_EQ(Effects().CurrentSerial(), c.counterAfter) << c.name;
    }
}

TEST_F(EffectManagerTest, MusicTakesTheFirstSerialToo) {
    Effects().PlayBgm("bgm_theme");
    EXPECT_EQ(Effects().BgmSerial(), 1);
    EXPECT_EQ(Play(nullptr), 0);
    EXPECT_EQ(Effects().CurrentSerial(), 1);
}

TEST_F(EffectManagerTest, AnchorsAreNamedAfterTheirFirstKey) {
    const EffectData audioOnly = Record("A", "", "sfx_beep");
    const EffectData both = Record("B", "fx_burst", "sfx_beep");
    EXPECT_EQ(Effects().AnchorOf(Play(&audioOnly))->Owner().Name(), "sfx_beep Audio parent");
    EXPECT_EQ(Effects().AnchorOf(Play(&both))->Owner().Name(), "fx_burst Visual parent");
}

// Two plays ask for the visual template twice but for the audio one once, so a failed audio load
// is remembered for its key.
TEST_F(EffectManagerTest, AVisualLoadThatFailedIsTriedAgainAndAnAudioOneIsNot) {
    const EffectData missing = Record("Missing", "fx_later", "sfx_later");
    Play(&missing);
    Play(&missing);
    EXPECT_EQ(source->Loads(LabelType::effect, "fx_later"), 2);
    EXPECT_EQ(source->Loads(LabelType::audio, "sfx_later"), 1);
}

TEST_F(EffectManagerTest, GetControllerGivesThePartOfTheAskedKind) {
    const EffectData both = Record("Both", "fx_burst", "sfx_beep");
    const int32_t serial = Play(&both);
    EXPECT_NE(Effects().GetController<VisualEffectController>(serial), nullptr);
    EXPECT_NE(Effects().GetController<AudioEffectController>(serial), nullptr);
    // The query has to name the concrete controller class; the general Component type matches
    // nothing even with both parts present.
    EXPECT_EQ(Effects().GetController<platform::Component>(serial), nullptr);
    EXPECT_EQ(Effects().GetController<VisualEffectController>(serial + 1), nullptr);
}

// As the counter runs on past Clear, a serial kept from before cannot match an effect started
// later.
TEST_F(EffectManagerTest, AfterClearEarlierSerialsAreForgotten) {
    const EffectData aura = Record("Aura", "fx_aura", "");
    const int32_t serial = Play(&aura);
    Effects().Clear();
    EXPECT_EQ(Effects().GetController<VisualEffectController>(serial), nullptr);
    EXPECT_FALSE(Effects().Exist(serial));
    Effects().Detach(serial);
    EXPECT_EQ(Effects().CurrentSerial(), serial) << "the counter is not reset";
}

TEST_F(EffectManagerTest, OnlyTheFirstPrepareMakesAnchorsInAdvance) {
    // The fixture's constructor made the first Prepare call, so the pool is already filled. The
    // pointer is used again after Clear and relies on the pool object surviving it.
    const platform::SceneObject* pool = Effects().AllEffectRoot()->Child(0);
    EXPECT_EQ(pool->ChildCount(), static_cast<size_t>(EffectManager::INITIAL_ANCHOR_COUNT));
    Effects().Clear();
    Effects().Prepare();
    EXPECT_EQ(pool->ChildCount(), static_cast<size_t>(EffectManager::INITIAL_ANCHOR_COUNT));
}

// The aura loops, so earlier plays hold their places until they are detached.
TEST_F(EffectManagerTest, TheVisualLimitRefusesPlaysAboveTheTemplatesCount) {
    const EffectData aura = Record("Aura", "fx_aura", "");
    const int32_t first = Play(&aura);
    ASSERT_NE(Play(&aura), 0);
    EXPECT_EQ(Play(&aura), 0) << "the template allows two at a time";
    Effects().Detach(first);
    EXPECT_NE(Play(&aura), 0) << "one ended, one more may play";
}

TEST_F(EffectManagerTest, ClearEndsTheRunningCountsSoANewSceneMayPlayAgain) {
    const EffectData aura = Record("Aura", "fx_aura", "");
    Play(&aura);
    Play(&aura);
    ASSERT_EQ(Play(&aura), 0);
    Effects().Clear();
    Effects().Prepare();
    EXPECT_NE(Play(&aura), 0);
    // Limits are counted under the record's Id, Aura, not under the template key fx_aura; the 2 is
    // the template's _duplicateCount.
    EXPECT_EQ(Effects().VisualLimits().MaxCount("Aura"), 2) << "the registered maximum stays";
}

// Detach has to go by serial. Both plays use the same anchor in turn, so stopping whatever sits on
// it would end the newer one. The 30 frames are 0.6 s, past the burst's 0.5 s.
TEST_F(EffectManagerTest, ADetachOfAnEndedEffectNeverStopsANewerOneOnTheSameAnchor) {
    Effects().Clear();
    Effects().Prepare();
    const EffectData burst = Record("Burst", "fx_burst", "");
    const EffectData aura = Record("Aura", "fx_aura", "");
    const int32_t ended = Play(&burst);
    QARVO::Play::Effect::EffectParent* anchor = Effects().AnchorOf(ended);
    Frames(30);
    ASSERT_FALSE(Effects().Exist(ended)) << "its play time ran out and its anchor went back";
    const int32_t newer = Play(&aura);
    ASSERT_EQ(Effects().AnchorOf(newer), anchor) << "the pool hands out the same anchor again";
    Effects().Detach(ended);
    EXPECT_TRUE(Effects().Exist(newer));
    EXPECT_TRUE(Effects().GetController<VisualEffectController>(newer)->IsPlaying());
}

// The theme loops, so its own length cannot end it. It starts at a volume of 0.8 and has to be
// below 0.5 after 5 frames, 0.1 s of fading.
TEST_F(EffectManagerTest, StopBgmFadesTheMusicAndForgetsItsSerial) {
    Effects().PlayBgm("bgm_theme");
    const int32_t music = Effects().BgmSerial();
    AudioEffectController* audio = Effects().GetController<AudioEffectController>(music);
    ASSERT_NE(audio, nullptr);
    Frames(2);
    ASSERT_TRUE(audio->Entities()[0]->AudioSource->IsPlaying());
    Effects().StopBgm();
    EXPECT_EQ(Effects().BgmSerial(), 0);
    EXPECT_TRUE(Effects().Exist(music)) << "the entry stays while the music fades";
    Frames(5);
    EXPECT_LT(audio->Entities()[0]->AudioSource->Volume(), 0.5F);
    // The music serial is already 0 here; this second stop must not keep the running fade from
    // finishing within the next 0.6 s.
    Effects().StopBgm();
    Frames(30);
    EXPECT_FALSE(Effects().Exist(music)) << "the faded music gave its anchor back";
}

// Repeating the current key still starts a new play with the next serial. The old one fades
// meanwhile and stays reachable under its own serial.
TEST_F(EffectManagerTest, PlayBgmWithABlankKeyKeepsTheMusicAndAnyOtherKeySwitchesIt) {
    Effects().PlayBgm("bgm_theme");
    const int32_t first = Effects().BgmSerial();
    Effects().PlayBgm("");
    EXPECT_EQ(Effects().BgmSerial(), first);
    Effects().PlayBgm("bgm_theme");
    EXPECT_EQ(Effects().BgmSerial(), first + 1);
    EXPECT_TRUE(Effects().GetController<AudioEffectController>(first)->IsFading());
}

TEST_F(EffectManagerTest, AFadedMusicControllerReusedInTheSameSceneIsHeardAgain) {
    Effects().PlayBgm("bgm_theme");
    Frames(2);
    Effects().StopBgm();
    // 40 frames, 0.8 s, let the fade finish. The next play must then sound at the template's
    // volume of 0.8, not at what the fade left behind.
    Frames(40);
    Effects().PlayBgm("bgm_theme");
    AudioEffectController* audio = Effects().GetController<AudioEffectController>(Effects().BgmSerial());
    ASSERT_NE(audio, nullptr);
    EXPECT_FLOAT_EQ(audio->Entities()[0]->AudioSource->Volume(), 0.8F);
}

// The missing sound neither keeps the task from completing nor the visual controller from being
// made. An absent key completes too and adds no load.
TEST_F(EffectManagerTest, PreloadingReservesOneIdleControllerPerAsset) {
    auto task = Effects().PreloadEffect(EffectData::EffectKey("fx_burst", "sfx_none"));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(Effects().VisualControllerCount(), 1);
    EXPECT_TRUE(Effects().PreloadEffect(std::nullopt).IsCompleted());
    EXPECT_EQ(source->Loads(LabelType::audio, "sfx_none"), 1);
}

TEST_F(EffectManagerTest, DetachAllInstanceStopsEveryEffect) {
    const EffectData aura = Record("Aura", "fx_aura", "");
    const int32_t one = Play(&aura);
    // Fetched before the detach, as the serial is gone afterwards.
    VisualEffectController* controller = Effects().GetController<VisualEffectController>(one);
    Effects().DetachAllInstance();
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_FALSE(Effects().Exist(one));
}

}  // namespace
}  // namespace effect_test

namespace effect_test {
namespace {

// Loading a scene destroys the objects of the old one, so a controller or anchor pooled from it
// must not be handed out again. The music is the exception and keeps its serial across the load.
TEST_F(EffectManagerTest, AfterASceneLoadNothingHandedOutIsAnObjectOfTheOldScene) {
    loop.GetSceneManager().RegisterScene("Next", [](platform::SceneManager&) {});
    const EffectData aura = Record("Aura", "fx_aura", "");
    Play(&aura);
    Effects().PlayBgm("bgm_theme");
    const int32_t music = Effects().BgmSerial();
    loop.GetSceneManager().LoadScene("Next");
    Frames(2);
    ASSERT_NE(Effects().GetController<AudioEffectController>(music), nullptr) << "the music lives under the manager";
    // The limit of 2 leaves room even if the earlier aura is still counted, so a 0 here would not
    // come from the limit.
    const int32_t next = Play(&aura);
    ASSERT_NE(next, 0);
    EXPECT_TRUE(Effects().GetController<VisualEffectController>(next)->IsPlaying());
    Effects().StopBgm();
    Frames(40);
    EXPECT_EQ(Effects().GetController<AudioEffectController>(music), nullptr) << "the faded music was dropped, not pooled";
}

}  // namespace
}  // namespace effect_test
