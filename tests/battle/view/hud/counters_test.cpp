/*
 * Tests the kill counter and the stop-move button by stepping the screen and the battle together
 * at 60 frames a second. Deaths reach the counter as dispatcher messages, whereas the button is
 * pressed through its click handler. Frame counts are chosen to land just before and just after a
 * time limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/entities/monster_entity.h"
#include "battle/view/hud/character_kill_count.h"
#include "battle/view/hud/stop_move_element.h"
#include "hud_fixture.h"

namespace {

using QARVO::Play::View::GamePlayCharacter::StopMoveElement;

class CountersTest : public HudTest {
protected:
    void KillMonster(FinishReasonType reason = FinishReasonType::Undefined) {
        auto dead = std::make_shared<QARVO::EventDisp::OnActorDeadParam>();
        // No actor is attached, so the outcome in these tests rests on the reason: Undefined
        // counts as a kill, Suicide does not.
        dead->ActorEntity = nullptr;
        dead->Reason = reason;
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::ActorDead, dead);
    }
};

TEST_F(CountersTest, TheKillCounterHoldsForEightyPercentOfItsTimeThenFadesAndForgetsTheStreak) {
    BuildParty({"hero"});
    auto& kills = *panel->KillCount();
    KillMonster(FinishReasonType::Suicide);
    EXPECT_EQ(kills.KillCount(), 0) << "a suicide is no kill";
    KillMonster();
    KillMonster();
    EXPECT_EQ(kills.KillCount(), 2);
    EXPECT_FLOAT_EQ(kills.Alpha(), 1.0f);
    Frame(38);
    EXPECT_FLOAT_EQ(kills.Alpha(), 1.0f) << "0.63 s in";
    // 42 frames are 0.70 s, inside the fade; the 8 after them make 0.83 s, when the counter is
    // invisible and the streak is back to 0.
    Frame(4);
    EXPECT_GT(kills.Alpha(), 0.0f);
    EXPECT_LT(kills.Alpha(), 0.25f) << "past 80 %: from about 0.2 down";
    Frame(8);
    EXPECT_FLOAT_EQ(kills.Alpha(), 0.0f);
    EXPECT_EQ(kills.KillCount(), 0);
}

TEST_F(CountersTest, TenKillsInsideTheWindowMakeASuperKillAndTheWindowIsNotExtended) {
    BuildParty({"hero"});
    auto& kills = *panel->KillCount();
    for (int i = 0; i < 10; ++i) KillMonster();
    EXPECT_EQ(kills.SuperKillCount(), 10);
    // 8 frames are 0.13 s: long enough to close the super kill window, yet short enough for the
    // ordinary streak to go on from 10 to 11.
    Frame(8);
    KillMonster();
    EXPECT_EQ(kills.SuperKillCount(), 1) << "the window opened by the first kill has passed";
    EXPECT_EQ(kills.KillCount(), 11) << "the streak goes on";
}

TEST_F(CountersTest, StopMoveHoldsTwoSecondsOnASixSecondCoolTimeCountedInPlayTime) {
    BuildParty({"hero"});
    StopMoveElement& stop = *panel->StopMove("hero");
    Frame();
    ASSERT_TRUE(stop.IsStopReady());
    stop.OnClick_Stop();
    EXPECT_TRUE(party[0]->IsStopMove);
    EXPECT_FALSE(party[0]->Collider->Enabled());
    stop.OnClick_Stop();
    EXPECT_FLOAT_EQ(stop.RemainingCoolTime(), StopMoveElement::Stop_StopCoolTime) << "a press while cooling does nothing";

    PlayTimeInfo::Stop();
    Frame(60);
    EXPECT_FLOAT_EQ(stop.RemainingCoolTime(), StopMoveElement::Stop_StopCoolTime) << "stopped play time does not count";
    PlayTimeInfo::Play();
    // 118 frames are 1.97 s, just short of the two seconds; 4 more make 2.03 s. That leaves 3.97 s
    // of cool time, shown as "4".
    Frame(118);
    EXPECT_TRUE(party[0]->IsStopMove);
    Frame(4);
    EXPECT_FALSE(party[0]->IsStopMove);
    EXPECT_TRUE(party[0]->Collider->Enabled());
    EXPECT_EQ(stop.CoolTimeText(), "4");

    PlayTimeInfo::SetTimeSace(2);
    // At double speed 116 frames count as 3.87 s, which takes the remaining 3.97 s down to 0.1 s.
    Frame(116);
    EXPECT_EQ(stop.CoolTimeText(), "0.1") << "twice as fast, one decimal below a second";
    Frame(4);
    EXPECT_TRUE(stop.IsStopReady());
}

}  // namespace
