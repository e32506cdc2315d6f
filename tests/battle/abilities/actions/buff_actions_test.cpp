/*
 * Runs single actions built from battle records and checks what they leave behind: which actors
 * hold the "ward" buff, or which of casterA's events are active. Each action is made by
 * ActionFactory and started, and then action and world advance together, because effects come
 * partly from the action's own update and partly from routines that the frames drive. Some event
 * tests advance only one of the two sides, which shows which side does the work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/actions/action_factory.h"
#include "battle/abilities/events/event_triggers.h"
#include "battle/core/components/character_trigger_component.h"
#include "battle/core/systems/action_system.h"
#include "battle/core/systems/character_trigger_system.h"
#include "battle/support/buff_world_fixture.h"
#include "battle/support/event_fixture.h"
#include "data/battle_records/actions/action_kinds.h"
#include "data/battle_records/buffs/buff_info.h"

namespace {

using QARVO::Play::Action::IAction;

// Actions of the buff and event kinds run by one character (casterA) on frames of 1/60 s, with the
// routine host ticking alongside.
class BuffKindActionTest : public BuffWorldTest {
protected:
    void SetUp() override {
        for (const char* id : {"mark", "ward"}) AddBuff(id, InvincibleBuffInfo{});
        BuffWorldTest::SetUp();
    }

    // The factory gets the record's address, so each test keeps its record in a local declared
    // before the action, which therefore outlives it. The cast is unchecked and needs casterA to
    // be a character.
    std::shared_ptr<IAction> Make(const ActionInfo& info) {
        auto context = cache->ActionSystem()->CreateActionContext(*static_cast<CharacterEntity*>(casterA));
        return QARVO::Play::Action::ActionFactory::Create(0, context, &info, casterA, 1);
    }
    // The action updates before the world's frame, so a routine started in an update gets its
    // first tick in the same pass. Twenty passes are a third of a second.
    static void Tick(IAction& action, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            action.Update(kFrame);
            Frames(1);
        }
    }
    // The active phase of 0.1 s lasts about six frames, so a run of 20 frames goes past it.
    static BuffActionInfo BuffRecord(BuffActionAttribute attribute, float timing = 0) {
        BuffActionInfo record;
        record.BuffActionAttribute = attribute;
        record.BuffIds = {"ward"};
        record.ActionActiveTime = 0.1f;
        record.InvokeTiming = timing;
        return record;
    }
};

struct AimCase {
    BuffActionAttribute attribute;
    // How many "ward" buffs cast by casterA each actor should hold after the run.
    int onCaster, onOtherCharacter, onMonster;
};

class BuffAimTest : public BuffKindActionTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(BuffAimTest, AttachesTheRecordsBuffsToWhomItAims) {
    const BuffActionInfo record = BuffRecord(GetParam().attribute);
    std::shared_ptr<IAction> action = Make(record);
    ASSERT_NE(action, nullptr);
    action->Start(true);
    Tick(*action, 20);
    EXPECT_EQ(Count(casterA, "ward", casterA), GetParam().onCaster);
    EXPECT_EQ(Count(character, "ward", casterA), GetParam().onOtherCharacter);
    EXPECT_EQ(Count(monster, "ward", casterA), GetParam().onMonster);
}

// Without a current target the aim is serial 0, which no actor has.
INSTANTIATE_TEST_SUITE_P(Aims, BuffAimTest,
                         ::testing::Values(AimCase{BuffActionAttribute::Self, 1, 0, 0}, AimCase{BuffActionAttribute::AllCharacter, 1, 1, 0},
                                           AimCase{BuffActionAttribute::TargetActor, 0, 0, 0}, AimCase{BuffActionAttribute::Undefined, 0, 0, 0}));

TEST_F(BuffKindActionTest, TheTargetIsTheOwnersTargetWhenTheRunStarts) {
    const BuffActionInfo record = BuffRecord(BuffActionAttribute::TargetActor);
    std::shared_ptr<IAction> action = Make(record);
    // The target is the monster at Start and becomes the character before the first update. The
    // buff landing on the monster shows that Start reads the target, not the later attach.
    cache->CharacterTriggerSystem()->GetComponent(casterA->Serial())->SetTarget(monster->Serial());
    action->Start(true);
    cache->CharacterTriggerSystem()->GetComponent(casterA->Serial())->SetTarget(character->Serial());
    Tick(*action, 20);
    EXPECT_EQ(Count(monster, "ward", casterA), 1);
    EXPECT_EQ(Count(character, "ward", casterA), 0);
}

TEST_F(BuffKindActionTest, ATimingPastTheActivePhaseAttachesNothing) {
    BuffActionInfo record = BuffRecord(BuffActionAttribute::Self, 0.5f);
    record.ActionFinishTime = 1;  // the run's middle falls in its finish
    std::shared_ptr<IAction> action = Make(record);
    action->Start(true);
    // The active and finish times make 1.1 s, and half of that, 0.55 s, lies past the 0.1 s active
    // phase. Running for 2 s covers it all, so the zero counts don't come from stopping early.
    Tick(*action, 120);
    EXPECT_EQ(Count(casterA, "ward", casterA), 0);
    EXPECT_EQ(action->InvokeCount(), 0);
}

TEST_F(BuffKindActionTest, BuffsGoToEveryBearerOfTheTargetBuff) {
    // The marks come from casterB while the action belongs to casterA, so bearers are found by
    // buff id, whoever cast the mark.
    Attach(casterB, character, "mark");
    Attach(casterB, monster, "mark");
    CreateBuffToTargetBuffActionInfo record;
    record.TargetBuffId = "mark";
    record.BuffIds = {"ward"};
    std::shared_ptr<IAction> action = Make(record);
    ASSERT_NE(action, nullptr);
    action->Start(true);
    Tick(*action, 20);
    EXPECT_EQ(Count(character, "ward", casterA), 1);
    EXPECT_EQ(Count(monster, "ward", casterA), 1);
    EXPECT_EQ(Count(casterA, "ward", casterA), 0);
    EXPECT_EQ(action->InvokeCount(), 1);
}

class ActiveEventKindTest : public BuffKindActionTest {
protected:
    void SetUp() override {
        BuffKindActionTest::SetUp();
        auto* events = cache->EventSystem();
        for (const char* id : {"on_ev", "off_ev"}) {
            events->AddEvent(*casterA, EventData(id, std::make_shared<QARVO::Play::EventAction::NullEventTrigger>(),
                                                 std::make_shared<RecordingEventAction>()));
        }
        // Only on_ev is switched off beforehand, so that the action has a real change to make on
        // it.
        events->GetComponent(*casterA)->SetActiveEvent({"on_ev"}, false);
    }
    bool On(const std::string& id) const { return cache->EventSystem()->GetComponent(*casterA)->Datas().Find(id)->Active; }
    static ActiveEventActionInfo Record(float activeTime) {
        ActiveEventActionInfo record;
        record.EventActiveTime = activeTime;
        record.EventIds = {"on_ev"};
        record.InactiveEventIds = {"off_ev"};
        return record;
    }
};

TEST_F(ActiveEventKindTest, SwitchesTheEventsForItsTimeAndEndsWithTheSwitchBack) {
    const ActiveEventActionInfo record = Record(0.5f);
    std::shared_ptr<IAction> action = Make(record);
    ASSERT_NE(action, nullptr);
    action->Start(true);
    // Five frames are about 0.08 s, inside the 0.5 s active time; the 30 that follow bring the run
    // to about 0.58 s, past it.
    Tick(*action, 5);
    EXPECT_TRUE(On("on_ev"));
    EXPECT_FALSE(On("off_ev"));
    EXPECT_EQ(action->State(), ActionStateType::Active);
    Tick(*action, 30);
    EXPECT_FALSE(On("on_ev"));
    EXPECT_TRUE(On("off_ev"));
    EXPECT_NE(action->State(), ActionStateType::Active);
}

TEST_F(ActiveEventKindTest, NoActiveTimeEndsAtTheFirstRoutineTick) {
    const ActiveEventActionInfo record = Record(0);
    std::shared_ptr<IAction> action = Make(record);
    // The loop updates the action alone and leaves the routine host still. on_ev therefore stays
    // on after the extra update, and the first frame switches it back and ends the action, even
    // with an active time of zero.
    action->Start(true);
    while (action->State() != ActionStateType::Active) action->Update(kFrame);
    action->Update(kFrame);
    EXPECT_TRUE(On("on_ev"));
    Frames(1);
    EXPECT_FALSE(On("on_ev"));
    EXPECT_EQ(action->State(), ActionStateType::End);
}

TEST_F(ActiveEventKindTest, TheSwitchBackRunsEvenAfterAStop) {
    const ActiveEventActionInfo record = Record(0.2f);
    std::shared_ptr<IAction> action = Make(record);
    action->Start(true);
    Tick(*action, 5);
    ASSERT_TRUE(On("on_ev"));
    action->Stop();
    // Only frames pass here, without action updates, so the switch back has to come from the
    // routine host. Thirty frames are 0.5 s, well over the 0.2 s active time.
    for (int i = 0; i < 30; ++i) Frames(1);
    EXPECT_FALSE(On("on_ev"));
    EXPECT_TRUE(On("off_ev"));
}

}  // namespace
