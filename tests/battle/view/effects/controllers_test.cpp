/*
 * Plays effect records through the manager and checks how visual and audio controllers start, end
 * and get reused. PlayVisual and PlayAudio put a template into the in-memory source, attach a
 * record that names it and return the controller found under the new serial; that serial stays in
 * the fixture for later AnchorOf or Detach calls. Tests advance time with Frames, so expectations
 * are frame counts times the step, 0.02 s unless given. The last two tests use no manager and
 * check clip choice and wave reading directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/view/effect/audio_mutation.h"
#include "platform/assets/asset_load_error.h"
#include <deque>
#include "effect_fixture.h"

namespace effect_test {
namespace {

using QARVO::Asset::LabelType;
using QARVO::Play::Effect::AudioMutation;
using QARVO::Play::Effect::Controller::AudioEffectController;
using QARVO::Play::Effect::Controller::VisualEffectController;

class Entity : public QARVO::Play::Entities::ICommonEntity {
public:
    int32_t Serial() const override { return 7; }
};

class EffectLists : public QARVO::Play::Manager::IEffectListOwner {
public:
    // A null entity is recorded as 0, so a first value of 7 shows that the play was tied to the
    // fixture's entity.
    void RemoveEffectList(QARVO::Play::Entities::ICommonEntity* entity, int32_t serial) override {
        removed.emplace_back(entity ? entity->Serial() : 0, serial);
    }
    std::vector<std::pair<int32_t, int32_t>> removed;
};

class ControllerTest : public EffectTest {
protected:
    ControllerTest() { Effects().SetEffectListOwner(&lists); }
    // The manager is static and outlives the fixture, so its pointer is cleared here, before the
    // member lists is destroyed.
    ~ControllerTest() override { Effects().SetEffectListOwner(nullptr); }

    VisualEffectController* PlayVisual(const std::string& key, const nlohmann::json& fields, const std::vector<float>& starts,
                                       platform::SceneObject* owner = nullptr, QARVO::Play::AngleDelegate angle = nullptr) {
        source->Add(LabelType::effect, key, VisualTemplate(key, fields, starts));
        records.push_back(Record(key, key, ""));
        serial = Play(&records.back(), owner, {}, std::move(angle), &entity);
        return Effects().GetController<VisualEffectController>(serial);
    }

    AudioEffectController* PlayAudio(const std::string& key, const nlohmann::json& fields, const nlohmann::json& mutations) {
        source->Add(LabelType::audio, key, AudioTemplate(key, fields, mutations));
        records.push_back(Record(key, "", key));
        serial = Play(&records.back());
        return Effects().GetController<AudioEffectController>(serial);
    }

    // A piece counts as started once its first particle system is alive. Neither the index nor the
    // list is checked, so the piece must exist and have a particle system.
    static bool Started(const VisualEffectController& controller, size_t piece) {
        return controller.Entities()[piece]->ParticleSystems.front()->IsAlive();
    }

    Entity entity;
    EffectLists lists;
    // A deque leaves its elements in place on push_back, so record pointers given to earlier plays
    // stay valid; a growing vector would move them.
    std::deque<EffectData> records;
    int32_t serial = 0;
};

// Steps of 1/32 s add up without rounding in binary, so four of them make exactly 0.125 s and the
// play must end on that frame, not one later.
TEST_F(ControllerTest, AVisualPlayEndsOnTheFirstUpdateAtItsPlayTimeAndTellsTheOwnersList) {
    VisualEffectController* controller = PlayVisual("fx_timed", {{"PlayTime", 0.125}}, {0});
    ASSERT_NE(controller, nullptr);
    Frames(3, 1.0 / 32);
    EXPECT_TRUE(controller->IsPlaying()) << "3/32 s of 4/32 s";
    Frames(1, 1.0 / 32);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_EQ(lists.removed, (std::vector<std::pair<int32_t, int32_t>>{{7, serial}}));
    EXPECT_EQ(Effects().VisualLimits().PlayingCount("fx_timed"), 0);
}

TEST_F(ControllerTest, ALoopingPlayNeverEndsByTime) {
    VisualEffectController* controller = PlayVisual("fx_loop", {{"PlayTime", 0.1}, {"Loop", true}}, {0});
    Frames(50);
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_TRUE(lists.removed.empty());
}

TEST_F(ControllerTest, PiecesStartAtTheirStartTimesOnPlayTime) {
    VisualEffectController* controller = PlayVisual("fx_pieces", {{"PlayTime", 5}}, {0, 0.4F});
    EXPECT_TRUE(Started(*controller, 0)) << "a start time of 0 starts when the controller is shown";
    EXPECT_FALSE(Started(*controller, 1));
    Frames(19);
    EXPECT_FALSE(Started(*controller, 1)) << "0.38 s";
    Frames(1);
    EXPECT_TRUE(Started(*controller, 1)) << "0.4 s";
}

// 30 frames would be 0.6 s, past both the later piece's 0.05 s and the play's 0.1 s. The piece at
// 0 starts all the same, as it does not wait for play time to advance.
TEST_F(ControllerTest, StoppedPlayTimeHoldsLaterPiecesAndTheEnd) {
    PlayTimeInfo::Stop();
    VisualEffectController* controller = PlayVisual("fx_frozen", {{"PlayTime", 0.1}}, {0, 0.05F});
    Frames(30);
    EXPECT_TRUE(Started(*controller, 0));
    EXPECT_FALSE(Started(*controller, 1));
    EXPECT_TRUE(controller->IsPlaying());
}

TEST_F(ControllerTest, TheOwnerLeavingEndsThePlayAsTheTemplateSays) {
    struct Case {
        const char* name;
        nlohmann::json fields;
        int framesStillPlaying;
    };
    const std::vector<Case> cases{
        {"removed with its owner: at once", {{"_removeWithEntity", true}, {"Loop", true}}, 0},
        {"a loop with a remove time of 0.2 s", {{"Loop", true}, {"_loopRemoveTime", 0.2}}, 9},
    };
    for (const auto& c : cases) {
        VisualEffectController* controller = PlayVisual(std::string("fx_owner_") + std::to_string(&c - cases.data()), c.fields, {0});
        // With _removeWithEntity the call itself must end the play, as Frames(0) runs nothing
        // before the check. In the other case 9 frames are 0.18 s, under the 0.2 s, and 3 more
        // make 0.24 s.
        controller->OnEntityRemoved();
        Frames(c.framesStillPlaying);
        EXPECT_EQ(controller->IsPlaying(), c.framesStillPlaying > 0) << c.name;
        Frames(3);
        EXPECT_FALSE(controller->IsPlaying()) << c.name;
    }
}

TEST_F(ControllerTest, TheAnchorFollowsItsOwnerBehindTheScenePlane) {
    platform::SceneObject& owner = platform::SceneObject::Create("Monster");
    owner.GetTransform().SetPosition({1, 2, 0});
    PlayVisual("fx_follow", {{"_followPosition", true}, {"Loop", true}}, {0}, &owner);
    QARVO::Play::Effect::EffectParent* anchor = Effects().AnchorOf(serial);
    EXPECT_EQ(anchor->GetTransform().Position().x, 1);
    EXPECT_LT(anchor->GetTransform().Position().z, 0) << "an owner at z 0 puts the anchor just in front";
    owner.GetTransform().SetPosition({-3, 4, -2});
    Frames(1);
    EXPECT_EQ(anchor->GetTransform().Position(), (platform::Vector3{-3, 4, -2}));
}

// The anchor's rotation is the given angle less 90: 90 gives 0 and 180 gives 90.
TEST_F(ControllerTest, TheAnchorTurnsToTheOwnersFacing) {
    struct Case {
        float angle;
        float rotation;
    };
    for (const Case c : {Case{90, 0}, Case{180, 90}}) {
        PlayVisual("fx_turn_" + std::to_string(static_cast<int>(c.angle)), {{"_startRotation", true}}, {0}, nullptr,
                   [a = c.angle] { return std::optional<float>(a); });
        EXPECT_FLOAT_EQ(Effects().AnchorOf(serial)->GetTransform().Rotation(), c.rotation) << c.angle;
    }
}

TEST_F(ControllerTest, AControllerBuildsItsPiecesOnce) {
    // VisualTemplate keeps a mutation list it finds in the fields. The entry with a null template
    // yields no piece, so two mutations give one entity.
    nlohmann::json fields{{"PlayTime", 0.02},
                          {"_effectMutationList", {{{"EffectTemplate", "Pieces/Piece0"}}, {{"EffectTemplate", nullptr}}}}};
    VisualEffectController* first = PlayVisual("fx_once", fields, {0});
    ASSERT_EQ(first->Entities().size(), 1U);
    for (int play = 0; play < 3; ++play) {
        // Two frames outlast the 0.02 s play, so the controller is back in the pool before the
        // next Play asks for one. Pieces built anew on each play would raise the count above 1.
        Frames(2);
        VisualEffectController* again = Effects().GetController<VisualEffectController>(Play(&records.back()));
        ASSERT_EQ(again, first) << "the pool hands the same controller out again";
        EXPECT_EQ(again->Entities().size(), 1U);
    }
}

// The template leaves _detachWhenFinish unset, and the play then runs on after Detach. At 22
// frames, 0.44 s, the clip still sounds; at 62 frames, 1.24 s, it is over.
TEST_F(ControllerTest, AnAudioPlayDetachedWhileSetToFinishByItselfSoundsToItsEnd) {
    AudioEffectController* audio = PlayAudio("sfx_long", {}, {{{"Clip", "audio/clips/OneSecond.wav"}}});
    Frames(2);
    Effects().Detach(serial);
    Frames(20);
    EXPECT_TRUE(audio->IsPlaying);
    Frames(40);
    EXPECT_FALSE(audio->IsPlaying) << "the one-second clip ended";
}

TEST_F(ControllerTest, AnAudioPlayNotSetToFinishByItselfStopsAtOnce) {
    AudioEffectController* audio = PlayAudio("sfx_cut", {{"_detachWhenFinish", false}}, {{{"Clip", "audio/clips/OneSecond.wav"}}});
    Frames(2);
    Effects().Detach(serial);
    EXPECT_FALSE(audio->IsPlaying);
}

// The piece loops, so the clip's own end cannot stop it. It still plays after 16 frames, 0.32 s,
// and has stopped after 18, 0.36 s.
TEST_F(ControllerTest, ALoopingPieceStopsAtItsCutOffAfterItsDelay) {
    AudioEffectController* audio = PlayAudio(
        "sfx_loop", {}, {{{"Clip", "audio/clips/OneSecond.wav"}, {"IsLoop", true}, {"PlayTime", 0.2}, {"DelayTime", 0.1}}});
    Frames(16);
    EXPECT_TRUE(audio->IsPlaying) << "0.3 s counted from the start";
    Frames(2);
    EXPECT_FALSE(audio->IsPlaying);
}

// A mutation without a clip makes no piece, yet the play still gets a controller and a serial; the
// first update ends it and the manager drops the serial.
TEST_F(ControllerTest, AnAudioControllerWithoutPiecesFinishesOnItsFirstUpdate) {
    AudioEffectController* audio = PlayAudio("sfx_empty", {}, {{{"Clip", nullptr}}});
    ASSERT_NE(audio, nullptr);
    Frames(1);
    EXPECT_FALSE(audio->IsPlaying);
    EXPECT_FALSE(Effects().Exist(serial));
}

// With both variants set, French has no clip of its own and takes the English one, while Korean
// takes the base. With the Japanese variant missing, even English falls back to the base.
TEST(AudioMutation, TheClipFollowsTheLanguageOnlyWhenBothVariantsAreSet) {
    const std::string wave = WaveBytes(1);
    auto clip = [&](const char* name) { return platform::AudioClip::FromWave(name, std::vector<uint8_t>(wave.begin(), wave.end())); };
    AudioMutation both;
    both.Clip = clip("Base");
    both.Clip_EN = clip("English");
    both.Clip_JP = clip("Japanese");
    AudioMutation englishOnly = both;
    englishOnly.Clip_JP = nullptr;
    using platform::SystemLanguage;
    struct Case {
        const AudioMutation* mutation;
        SystemLanguage language;
        const char* expected;
    };
    const std::vector<Case> cases{
        {&both, SystemLanguage::Korean, "Base"},       {&both, SystemLanguage::English, "English"},
        {&both, SystemLanguage::Japanese, "Japanese"}, {&both, SystemLanguage::French, "English"},
        {&englishOnly, SystemLanguage::Japanese, "Base"}, {&englishOnly, SystemLanguage::English, "Base"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.mutation->GetClip(c.language)->Name(), c.expected) << platform::EnumName(c.language);
}

TEST(AudioClip, ReadsItsLengthAndRefusesWhatIsNoPcmWave) {
    const std::string wave = WaveBytes(3);
    EXPECT_FLOAT_EQ(platform::AudioClip::FromWave("Three", std::vector<uint8_t>(wave.begin(), wave.end()))->Length(), 3.0F);
    EXPECT_THROW(platform::AudioClip::FromWave("Empty", {}), platform::AssetLoadError);
    // The header from WaveBytes is 44 bytes long, so 30 bytes end inside it, before the data
    // chunk.
    std::vector<uint8_t> truncated(wave.begin(), wave.begin() + 30);
    EXPECT_THROW(platform::AudioClip::FromWave("Cut", truncated), platform::AssetLoadError);
}

}  // namespace
}  // namespace effect_test
