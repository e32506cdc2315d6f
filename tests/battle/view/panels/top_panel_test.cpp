/*
 * Drives the battle screen's top panel through messages on the event bus and reads back what it
 * then shows: the countdown, the stage title, the chapter markers and slider, the fever pips and
 * the challenge score. The panel is built anew before each test. Handlers run inside SendMessage,
 * so texts, pips and targets are read straight after it, while fades and counting numbers need
 * Frames to move on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/view/panels/panel_fixture.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "player/db/progress.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_key.h"

namespace {

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::Play::View::FeverPanel;
using QARVO::Play::View::UIIngameTopPanel;

class TopPanelTest : public BattlePanelTest {
protected:
    void SetUp() override {
        // The BattlePanels value is gone after this statement and just the raw pointer is kept, so
        // the panel has to live on in the scene under the main canvas. A failed assert here keeps
        // the test body from running with a null panel.
        panel = MakePanels().TopPanel;
        ASSERT_NE(panel, nullptr);
    }

    void SendCountDown(float time, float remain) {
        auto param = std::make_shared<QARVO::EventDisp::OnUpdateWaveCountDownParam>();
        param->Time = time;
        param->RemainTime = remain;
        EventDispatcher::Instance().SendMessage(EventDpType::UpdateWaveCountDown, param);
    }

    // The message carries the addresses of both arguments. Tests pass temporaries, which die when
    // the call statement ends, so the stage and the map can be read during the dispatch but not by
    // a later message or frame.
    void SendWave(const WaveData& waves, const QARVO::StaticData::MapDetailInfo& map) {
        auto param = std::make_shared<QARVO::EventDisp::OnWaveInitializedParam>();
        param->WaveData = &waves;
        param->MapDetailInfo = &map;
        EventDispatcher::Instance().SendMessage(EventDpType::WaveInitialized, param);
    }

    FeverPanel& Fever() { return *panel->Fever(); }

    UIIngameTopPanel* panel = nullptr;
};

TEST_F(TopPanelTest, TheTimerShowsTenthsAndGlowsFromTheSmallerOfThirtyPercentAndFiveSeconds) {
    struct Case {
        float total;
        float remain;
        const char* text;
        bool glow;
    };
    // The glow starts at min(0.3 * total, 5): a total of 20 gives min(6, 5) = 5, so 5.1 is dark
    // and 5 glows, while a total of 10 gives 3. 42.25 is exact in binary, so the expected 42.3
    // also fixes that a half rounds up.
    for (const Case& c : {Case{20, 5.1f, "5.1s", false}, Case{20, 5, "5.0s", true}, Case{10, 3.1f, "3.1s", false},
                          Case{10, 3, "3.0s", true}, Case{60, 42.25f, "42.3s", false}}) {
        SendCountDown(c.total, c.remain);
        EXPECT_EQ(panel->RemainText(), c.text) << c.total << " / " << c.remain;
        EXPECT_EQ(panel->IsGlowShown(), c.glow) << c.total << " / " << c.remain;
    }
    // No countdown is sent during these frames: a fade once started runs on without further
    // messages.
    Frames(30);
    EXPECT_FLOAT_EQ(panel->TimerAlpha(), 1) << "a running countdown fades the timer in";
}

// The countdown arrives every frame, as the waves send it.
TEST_F(TopPanelTest, TheTimerFadesInAndANoughtCountDownFadesItOutInAFifthAndATenthOfASecond) {
    // Sends a countdown before each frame. A repeated message must not restart a fade already
    // under way, or the alpha would never reach its end.
    const auto everyFrame = [&](float remain, int frames) {
        for (int i = 0; i < frames; ++i) {
            SendCountDown(20, remain);
            Frames(1);
        }
    };
    everyFrame(12, 10);
    EXPECT_GT(panel->TimerAlpha(), 0);
    EXPECT_LT(panel->TimerAlpha(), 1);
    everyFrame(12, 12);
    ASSERT_FLOAT_EQ(panel->TimerAlpha(), 1);
    // At a fade of 0.3 s, 10 frames must fall short of the end and 22 must pass it, which holds
    // for frames of about 14 to 30 ms. The text is emptied at once, while the alpha is still
    // falling.
    everyFrame(0, 10);
    EXPECT_EQ(panel->RemainText(), "");
    EXPECT_GT(panel->TimerAlpha(), 0) << "the fade takes 0.3 s";
    everyFrame(0, 12);
    EXPECT_FLOAT_EQ(panel->TimerAlpha(), 0);
    // Once faded out, the timer's node is switched off as well, not just left transparent.
    EXPECT_FALSE(panel->TimeCanvasGroup()->ActiveSelf());
    EXPECT_FALSE(panel->IsGlowShown());
}

TEST_F(TopPanelTest, TheTitleNamesTheMapGroupWithTheMapNumberOnChapterLikeMaps) {
    const WaveData waves = Waves({{WaveType::Normal, 2}});
    struct Case {
        MapGroupType group;
        MapType type;
        const char* title;
        bool chapter;
        bool challenge;
    };
    // A null title marks maps whose exact name is not compared: there the text must merely hold no
    // dot, which shows that the map number 3 was not appended. The cases go from chapter to
    // challenge maps on one panel, so each group must also be hidden again when the other takes
    // over.
    for (const Case& c : {Case{MapGroupType::Chapter_1, MapType::Normal, "Emberfield.3", true, false},
                          Case{MapGroupType::Chapter_1, MapType::Boss, "Emberfield.3 BOSS", true, false},
                          Case{MapGroupType::Raid_1, MapType::Boss, nullptr, false, true},
                          Case{MapGroupType::Infinity_1, MapType::Normal, nullptr, false, true}}) {
        const auto map = Map(c.group, c.type, 3);
        SendWave(waves, map);
        if (c.title) {
            EXPECT_EQ(panel->TitleText(), c.title);
        } else {
            EXPECT_EQ(panel->TitleText().find('.'), std::string::npos) << panel->TitleText();
        }
        EXPECT_EQ(panel->GrChapter()->ActiveSelf(), c.chapter) << panel->TitleText();
        EXPECT_EQ(panel->GrChallenge()->ActiveSelf(), c.challenge) << panel->TitleText();
    }
    // The last case left the challenge group showing, and the result of the game hides it.
    EventDispatcher::Instance().SendMessage(EventDpType::GameResult, std::make_shared<QARVO::EventDisp::GameResultParam>());
    EXPECT_FALSE(panel->GrChallenge()->ActiveSelf());
    EXPECT_FALSE(panel->GrChapter()->ActiveSelf());
}

TEST_F(TopPanelTest, ChapterMarkersStandAtTheEndOfEachEntryAndScaleByKind) {
    const WaveData waves = Waves({{WaveType::Normal, 2}, {WaveType::Named, 1}, {WaveType::Gold, 1}, {WaveType::Boss, 2}});
    SendWave(waves, Map(MapGroupType::Chapter_1, MapType::Boss, 5));
    platform::SceneObject* root = platform::FindNode(*panel->GrChapter(), "Root");
    ASSERT_NE(root, nullptr);
    std::vector<platform::SceneObject*> markers;
    // The slider shares the root with the markers, so it is left out by name.
    for (platform::SceneObject* child : root->Children()) {
        if (child->Name() != "Slider") markers.push_back(child);
    }
    // One marker stands for each entry, not for each of the six big waves. The assert also keeps
    // the index below within the four expected values.
    ASSERT_EQ(markers.size(), 4u);
    const float scales[] = {1, 1.5f, 1, 2.2f};
    const float width = root->GetComponent<platform::RectTransform>()->Size().x;
    // Running sums of the big waves over their total: 2, 2+1, 2+1+1 and 2+1+1+2, each out of 6.
    const float ends[] = {2.0f / 6, 3.0f / 6, 4.0f / 6, 1};
    for (size_t i = 0; i < markers.size(); ++i) {
        EXPECT_FLOAT_EQ(markers[i]->GetTransform().LocalScale().x, scales[i]) << i;
        const float x = markers[i]->GetComponent<platform::RectTransform>()->AnchoredPosition().x;
        // Positions count from the middle of the bar, so the first marker, at 2/6, stands at
        // -width/2 + width/3 = -width/6.
        EXPECT_NEAR(x, -width / 2 + ends[i] * width, width * 0.02f) << i;
    }
    EXPECT_FLOAT_EQ(panel->Chapter()->Value(), 0);
}

TEST_F(TopPanelTest, ASecondNextWaveCompletesTheFirstMoveBeforeStartingItsOwn) {
    SendWave(Waves({{WaveType::Normal, 4}}), Map(MapGroupType::Chapter_1, MapType::Normal, 1));
    // The slider counts in big waves: the first message sends it from 0 towards 1, the second
    // towards 2.
    EventDispatcher::Instance().SendMessage(EventDpType::NextBigWave);
    Frames(6);
    const float midway = panel->Chapter()->Value();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    EventDispatcher::Instance().SendMessage(EventDpType::NextBigWave);
    // Read with no frame in between, so the jump to 1 has to happen inside the message's handler.
    EXPECT_FLOAT_EQ(panel->Chapter()->Value(), 1) << "the first move ends at once";
    EXPECT_FLOAT_EQ(panel->Chapter()->TargetValue(), 2);
    Frames(61);
    EXPECT_FLOAT_EQ(panel->Chapter()->Value(), 2);
}

TEST_F(TopPanelTest, FeverPipsLightOnePerTwentyPointsWithTheReadyGlowAtFour) {
    struct Case {
        float gauge;
        int pips;
        bool ready;
    };
    // The pips are the gauge divided by 20 and rounded down, so 19.9 lights none and 99 lights
    // four. The ready glow belongs to exactly four pips and goes out again at 100. The closing 40
    // checks that pips also go dark when the gauge falls.
    for (const Case& c : {Case{0, 0, false}, Case{19.9f, 0, false}, Case{20, 1, false}, Case{60, 3, false}, Case{80, 4, true},
                          Case{99, 4, true}, Case{100, 5, false}, Case{40, 2, false}}) {
        EventDispatcher::Instance().SendMessage(EventDpType::FeverGaugeChanged, c.gauge);
        EXPECT_EQ(Fever().ShownPips(), c.pips) << c.gauge;
        EXPECT_EQ(Fever().IsReadyEffectShown(), c.ready) << c.gauge;
    }
}

TEST_F(TopPanelTest, TheGaugeStartsFromTheSavedRecord) {
    MyInfo::Progresses().Set("Fever_Gauge", std::make_shared<QARVO::Model::DB::Progress>("Fever_Gauge", 60));
    // The panel was built in SetUp, before this record existed, so the view is initialised again
    // to read it: 60 / 20 = 3 pips.
    Fever().InitView();
    EXPECT_EQ(Fever().ShownPips(), 3);
}

TEST_F(TopPanelTest, FeverTimeLightsEveryPipAndCountsThemDown) {
    EventDispatcher::Instance().SendMessage(EventDpType::FeverGaugeChanged, 100.0f);
    EventDispatcher::Instance().SendMessage(EventDpType::FeverTimeStatusChanged, true);
    EXPECT_TRUE(Fever().IsFeverActive());
    EXPECT_TRUE(Fever().IsStartEffectShown());
    EXPECT_EQ(Fever().ShownPips(), 5);
    EventDispatcher::Instance().SendMessage(EventDpType::FeverGaugeChanged, 20.0f);
    EXPECT_EQ(Fever().ShownPips(), 5) << "the gauge is not shown during fever time";
    struct Case {
        float remain;
        int pips;
    };
    // Each pip stands for two seconds, and a begun pair still counts: 8.1 / 2 = 4.05 shows 5, 7.9
    // / 2 = 3.95 shows 4, and 0.5 still shows 1.
    for (const Case& c : {Case{10, 5}, Case{8.1f, 5}, Case{7.9f, 4}, Case{4, 2}, Case{0.5f, 1}}) {
        EventDispatcher::Instance().SendMessage(EventDpType::FeverTimeCountDown, c.remain);
        Frames(20);
        EXPECT_EQ(Fever().ShownPips(), c.pips) << c.remain;
    }
    EventDispatcher::Instance().SendMessage(EventDpType::FeverTimeCountDown, 0.0f);
    EXPECT_EQ(Fever().ShownPips(), 0);
    EventDispatcher::Instance().SendMessage(EventDpType::FeverTimeStatusChanged, false);
    EXPECT_FALSE(Fever().IsStartEffectShown());
    // With fever time over, the gauge drives the pips again.
    EventDispatcher::Instance().SendMessage(EventDpType::FeverGaugeChanged, 20.0f);
    EXPECT_EQ(Fever().ShownPips(), 1);
}

TEST_F(TopPanelTest, ChallengeScoreTakesOneFifthStepPerUpdateAndTurnsGreenPastTheBest) {
    const std::string best = QARVO::Server::ProgressKey::GetBestRankScoreKeys(RankingType::ChallengeRaidScore);
    // The best score has to be stored before the wave starts, since the maximum is checked right
    // after that message.
    MyInfo::Progresses().Set(best, std::make_shared<QARVO::Model::DB::Progress>(best, 1000));
    SendWave(Waves({{WaveType::Boss, 1}}), Map(MapGroupType::Raid_1, MapType::Boss, 1));
    auto& challenge = *panel->Challenge();
    ASSERT_FLOAT_EQ(challenge.MaxScore(), 1000) << "the best score under the raid's ranking key";
    const auto raid = [](uint64_t score) {
        auto param = std::make_shared<QARVO::EventDisp::UpdateChallengeScoreParma>();
        param->Score = score;
        EventDispatcher::Instance().SendMessage(EventDpType::UpdateRaidScore, param);
    };
    // The share aimed at is 700 / 1000 = 0.7, and each update adds at most one step of 0.2: 0.2,
    // 0.4, 0.6. A fourth step would give 0.8, past 0.7, so the share stays at 0.6.
    raid(700);
    EXPECT_NEAR(challenge.ScorePercent(), 0.2f, 1e-5f);
    raid(700);
    raid(700);
    EXPECT_NEAR(challenge.ScorePercent(), 0.6f, 1e-5f);
    raid(700);
    EXPECT_NEAR(challenge.ScorePercent(), 0.6f, 1e-5f) << "70 % reaches no fourth step";
    Frames(40);
    EXPECT_FLOAT_EQ(challenge.CurrentScore(), 700) << "the shown score counts up within half a second";
    // A score past the best skips the steps and goes from 0.6 to 1 in one update.
    raid(1200);
    EXPECT_FLOAT_EQ(challenge.ScorePercent(), 1);
}

TEST_F(TopPanelTest, WithoutABestScoreTheFirstScoreIsANewBest) {
    SendWave(Waves({{WaveType::Boss, 1}}), Map(MapGroupType::Raid_1, MapType::Boss, 1));
    // With no record saved there is no best to measure 5 against, so the share goes to 1 at once
    // instead of starting with a step of 0.2.
    panel->Challenge()->UpdateScore(5);
    EXPECT_FLOAT_EQ(panel->Challenge()->ScorePercent(), 1);
}

}  // namespace
