/*
 * Plays the option panel like a slot machine: an option monster's death stops play, three reels
 * spin and stop one after another, and a pick goes to the option sink and resumes play.
 * MakeOptions has to come before StartBattle, because the panel fills its box from the option
 * source when the new world is announced. Kill then opens a showing and ShowAndStop also waits for
 * the reels. Time is counted in frames, 60 to the second, and the world's seed makes the draw
 * repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/view/panels/panel_fixture.h"
#include "battle/view/panels/skill_option_panel.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/options/option_data.h"
#include "data/battle_records/options/option_info.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "services/analytics/runtix_event.h"

namespace {

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::Play::View::Manager::SkillOptionPanel;

const char* const kOptionIds[] = {"opt_attack", "opt_attack_speed", "opt_critical", "opt_max_hp", "opt_move_speed",
                                  "opt_area_scale", "opt_projectile_scale", "opt_skill_cool", "opt_ult_cool", "opt_rage_event"};

class OptionPanelTest : public BattlePanelTest {
protected:
    void SetUp() override {
        // Stopped play is static state that outlives a test, so it is reset here and again in
        // TearDown. A test that ends with the panel open would otherwise leave play stopped for
        // the next one.
        PlayTimeInfo::Play();
        panel = MakePanels().OptionPanel;
        ASSERT_NE(panel, nullptr);
        // The sink notes the id of what was picked, so the length of "added" is the number of
        // picks that took effect.
        panel->SetOptionSink([this](const OptionData& option) { added.push_back(option.Id.value_or("")); });
        Frames(1);
    }
    void TearDown() override { PlayTimeInfo::Play(); }

    // `count` option records; the first `duplicable` of them may be taken more than once.
    void MakeOptions(int count, int duplicable) {
        options.clear();
        for (int i = 0; i < count; ++i) {
            auto option = std::make_unique<OptionData>();
            // Ids repeat after ten records and then get a suffix: record 12 becomes
            // "opt_critical_b". Up to 20 records therefore have distinct ids.
            option->Id = kOptionIds[i % 10] + std::string(i >= 10 ? "_b" : "");
            option->IconId = 1 + i % 8;
            option->OptionType = i % 3 == 0 ? OptionType::Tier_1 : (i % 3 == 1 ? OptionType::Tier_2 : OptionType::Tier_3);
            // The kind of OptionInfo decides about repeats: a status option may come again, an
            // event option is used up once it has been shown.
            if (i < duplicable) {
                option->OptionInfo = std::make_unique<StatusOption>();
            } else {
                option->OptionInfo = std::make_unique<AddEventOption>();
            }
            options.push_back(std::move(option));
        }
        // The records stay owned by "options" and the panel gets plain pointers, so calling
        // MakeOptions again invalidates those it already holds.
        panel->SetOptionSource([this] {
            std::vector<const OptionData*> records;
            for (const auto& option : options) records.push_back(option.get());
            return records;
        });
    }

    // A battle world of the seed: the panel prepares its box on the world's announcement.
    void StartBattle(uint32_t seed) { world = QARVO::Play::GSystem::Bootstrap().SetRandomSeed(seed).Create(); }

    // No monster of the world dies here; the event alone is sent, with one reused entity whose
    // type is set anew for every call.
    void Kill(MonsterType type, FinishReasonType reason) {
        record.Type = type;
        monster.MonsterInfo = &record;
        auto param = std::make_shared<QARVO::EventDisp::OnActorDeadParam>();
        param->ActorEntity = &monster;
        param->Reason = reason;
        EventDispatcher::Instance().SendMessage(EventDpType::ActorDead, param);
    }

    // The option monster's death, then the reels until the last one has stopped.
    void ShowAndStop() {
        Kill(MonsterType::Option, FinishReasonType::Attacked);
        // The last reel starts at frame 18 and stops 52 frames later, at frame 70. The sum comes
        // to 6 + 18 + 52 + 2 = 78, which leaves eight frames to spare.
        Frames(6 + 6 * 3 + SkillOptionPanel::StopFrame(2) + 2);
    }

    // A reel without an option reads as "-", so the result has three entries in reel order
    // whatever was drawn.
    std::vector<std::string> ReelOptions() const {
        std::vector<std::string> ids;
        for (int i = 0; i < 3; ++i) {
            const OptionData* option = panel->Slot(i)->SelectedOption();
            ids.push_back(option ? option->Id.value_or("") : "-");
        }
        return ids;
    }

    SkillOptionPanel* panel = nullptr;
    std::vector<std::unique_ptr<OptionData>> options;
    std::unique_ptr<QARVO::Play::GSystem::ManualSystemGroup> world;
    MonsterData record;
    MonsterEntity monster;
    std::vector<std::string> added;
};

TEST_F(OptionPanelTest, ReelsStopAfterTheirFramesOnTheCardOfTheSelectionRule) {
    EXPECT_EQ(SkillOptionPanel::StopFrame(0), 8);
    EXPECT_EQ(SkillOptionPanel::StopFrame(1), 36);
    EXPECT_EQ(SkillOptionPanel::StopFrame(2), 52);
    MakeOptions(10, 4);
    StartBattle(7);
    Kill(MonsterType::Option, FinishReasonType::Attacked);
    EXPECT_TRUE(PlayTimeInfo::StopTime) << "play time stops while the reels spin";
    // Reel i starts 0.1 s after reel i - 1 (six frames each) and stops StopFrame(i) frames later.
    int frame = 0;
    // Targets are counted from the monster's death, so only the difference to the frames already
    // run is played.
    const auto until = [&](int target) {
        Frames(target - frame);
        frame = target;
    };
    for (int reel = 0; reel < 3; ++reel) {
        // The stops fall at 6 + 8 = 14, 12 + 36 = 48 and 18 + 52 = 70. Checking one frame before
        // and one after each of them pins the stop without depending on the exact frame.
        const int stop = 6 * (reel + 1) + SkillOptionPanel::StopFrame(reel);
        until(stop - 1);
        EXPECT_FALSE(panel->Slot(reel)->IsSelectable()) << "reel " << reel << " still spins";
        until(stop + 1);
        EXPECT_TRUE(panel->Slot(reel)->IsSelectable()) << "reel " << reel << " has stopped";
    }
    // A card is 220 high, so the strip's position divided by 220 is the index of the card in view.
    const float height = 220;
    EXPECT_FLOAT_EQ(panel->Slot(0)->StripY(), height) << "card 1";
    EXPECT_FLOAT_EQ(panel->Slot(1)->StripY(), 3 * height) << "the copy of card 0";
    EXPECT_FLOAT_EQ(panel->Slot(2)->StripY(), 2 * height) << "card 2";
    const auto& drawn = panel->SelectedOptionIds();
    ASSERT_EQ(drawn.size(), 9u);
    // The nine drawn ids belong to the reels in threes. Card 1 of the first reel is drawn[1], card
    // 0 of the second is drawn[3] and card 2 of the third is drawn[8].
    EXPECT_EQ(ReelOptions(), (std::vector<std::string>{drawn[1], drawn[3], drawn[8]}));
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), drawn.size()) << "no option twice on the reels";
}

TEST_F(OptionPanelTest, APickAddsTheReelsOptionAndResumesPlay) {
    MakeOptions(10, 4);
    StartBattle(7);
    ShowAndStop();
    // Read before the click, while the showing is still open. Slot(1) counts from 0 and the node
    // name "Slot2" from 1, so both mean the middle reel.
    const std::string second = ReelOptions()[1];
    ASSERT_TRUE(driver_->ClickNode("MainCanvas/SkillOptionPanel/OptionSelect/Slot2"));
    EXPECT_EQ(added, std::vector<std::string>{second});
    EXPECT_FALSE(PlayTimeInfo::StopTime);
    EXPECT_FALSE(panel->IsShowing());
    panel->Slot(0)->OnClick_Select();
    EXPECT_EQ(added.size(), 1u) << "a resolved showing takes no second pick";
}

TEST_F(OptionPanelTest, TheSameSeedDrawsTheSameCards) {
    MakeOptions(10, 4);
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        // A new world makes the panel prepare its box afresh, so options used up in the first run
        // are back and the seed alone decides the draw.
        StartBattle(11);
        ShowAndStop();
        runs.push_back(panel->SelectedOptionIds());
        // The pick closes the showing, so the second run starts from a closed panel with play
        // going on.
        panel->Slot(0)->OnClick_Select();
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(OptionPanelTest, ASingleUseOptionShownOnceNeverShowsAgainAndAnEmptyBoxClosesThePanel) {
    // Nine single-use records fill the three reels exactly. Being shown uses them up, not being
    // picked, so after one pick the box is already empty for the second death.
    MakeOptions(9, 0);
    StartBattle(3);
    ShowAndStop();
    ASSERT_EQ(panel->SelectedOptionIds().size(), 9u);
    panel->Slot(2)->OnClick_Select();
    ASSERT_EQ(added.size(), 1u);
    Kill(MonsterType::Option, FinishReasonType::Attacked);
    Frames(2);
    EXPECT_TRUE(panel->SelectedOptionIds().empty());
    EXPECT_EQ(ReelOptions(), (std::vector<std::string>{"-", "-", "-"})) << "no reel keeps an option of the last showing";
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(PlayTimeInfo::StopTime) << "with nothing to offer play goes on";
}

TEST_F(OptionPanelTest, FillingEndsWhenTheBoxHoldsNothingNewAndAReelWithoutAnOptionCannotBePicked) {
    // Both records may be drawn again later, but not twice in one showing, so filling ends at two
    // cards. Both land on the first reel, and the other two stay empty.
    MakeOptions(2, 2);
    StartBattle(5);
    ShowAndStop();
    EXPECT_EQ(panel->SelectedOptionIds().size(), 2u);
    EXPECT_NE(ReelOptions()[0], "-");
    EXPECT_EQ(ReelOptions()[1], "-");
    EXPECT_FALSE(panel->Slot(1)->IsSelectable());
    // Picking an empty reel is ignored and leaves the showing open, which is why the pick on the
    // first reel still counts.
    panel->Slot(1)->OnClick_Select();
    EXPECT_TRUE(added.empty());
    panel->Slot(0)->OnClick_Select();
    EXPECT_EQ(added.size(), 1u);
}

TEST_F(OptionPanelTest, TheAutomaticPickTakesTheFirstReelThreeSecondsAfterTheLastStartUnlessThePlayerPicked) {
    MakeOptions(10, 4);
    StartBattle(9);
    RuntixEvent::Instance().AutoSelectOptionSettingEvent.Raise(true);
    ASSERT_TRUE(panel->AutoSelectOption());
    Kill(MonsterType::Option, FinishReasonType::Attacked);
    // Four steps of 0.1 s and three seconds make 24 + 180 = 204 frames. The checks at frames 202
    // and 206 bracket the automatic pick.
    Frames(6 * 4 + 180 - 2);
    EXPECT_TRUE(added.empty());
    Frames(4);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], ReelOptions()[0]) << "the first reel's option";
    EXPECT_FALSE(PlayTimeInfo::StopTime);

    added.clear();
    Kill(MonsterType::Option, FinishReasonType::Attacked);
    // At frame 76 the last reel has stopped and the automatic pick is still well ahead, so the
    // player comes first.
    Frames(6 * 4 + SkillOptionPanel::StopFrame(2));
    panel->Slot(1)->OnClick_Select();
    // This runs to frame 276, past the 204 at which the automatic pick would have come, so a
    // pending one would add a second entry.
    Frames(200);
    EXPECT_EQ(added.size(), 1u) << "the player's pick resolved the showing";
}

TEST_F(OptionPanelTest, OnlyAnOptionMonsterKilledByAnAttackOpensThePanel) {
    MakeOptions(10, 4);
    StartBattle(1);
    // Every row breaks one of the two conditions: three have another monster type killed by an
    // attack, and the last has an option monster that ended by itself.
    for (const auto& [type, reason] : std::vector<std::pair<MonsterType, FinishReasonType>>{
             {MonsterType::Named, FinishReasonType::Attacked}, {MonsterType::Boss, FinishReasonType::Attacked},
             {MonsterType::Basic, FinishReasonType::Attacked}, {MonsterType::Option, FinishReasonType::Suicide}}) {
        Kill(type, reason);
        Frames(1);
        EXPECT_FALSE(panel->IsShowing()) << platform::EnumName(type) << " " << platform::EnumName(reason);
        EXPECT_FALSE(PlayTimeInfo::StopTime);
    }
}

TEST_F(OptionPanelTest, StoppedReelsScreen) {
    MakeOptions(10, 4);
    // The picture needs the same cards every time, so the records and the seed are fixed; they
    // match the ones in the reel test above.
    StartBattle(7);
    ShowAndStop();
    ExpectScreen("option_panel_stopped");
}

}  // namespace
