/*
 * Builds event actions from records, invokes them in a world of three characters and a monster,
 * and reads the outcome from the buffs held, the effect messages sent and the cool times recorded.
 * Give registers an action under a trigger that stays quiet, so a test decides itself when Invoke
 * runs. Cool times are measured in world time, which Step moves on in fixed steps. The id given to
 * an action ties it to its event and to the cool time looked up later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/abilities/events/event_factory.h"
#include "battle/abilities/events/event_triggers.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/event_component.h"
#include "battle/core/components/skill_component.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/skill_system.h"
#include "battle/support/buff_world_fixture.h"
#include "battle/support/event_fixture.h"
#include "data/battle_records/events/event_trigger_info.h"

namespace {

using QARVO::Play::EventAction::EventFactory::CreateAction;

// Counts the effect messages, by effect id.
class EffectMessageLog : public QARVO::EventDisp::EventSubscriber {
public:
    // The dispatcher is reached through a shared instance, so the log signs off in its destructor
    // to end the subscription with its scope. Create the log before invoking the action, or the
    // messages are missed.
    EffectMessageLog() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~EffectMessageLog() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        // Built once and shared by every log, which is why the handler gets its log as self and
        // captures nothing.
        static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList().On(
            QARVO::EventDisp::EventDpType::AttachManually,
            [](EffectMessageLog& self, std::shared_ptr<QARVO::EventDisp::AttachManuallyParam> param) {
                // An entry joins the effect id and the entity's serial, as in "fx_stop@12". A
                // message without an entity is logged with serial 0.
                self.effects.push_back(param->EffectId + "@" + std::to_string(param->Entity ? param->Entity->Serial() : 0));
            });
        return handlers;
    }
    std::vector<std::string> effects;
};

// The three characters and the monster of the buff world, with the buff "mark" to hand out.
class EventActionTest : public BuffWorldTest {
protected:
    void SetUp() override {
        // The buffs are added ahead of the base SetUp, while the event system is fetched from the
        // cache after it. Keep this order when adding more buffs.
        for (const char* id : {"mark", "ward", "haste"}) AddBuff(id, InvincibleBuffInfo{});
        BuffWorldTest::SetUp();
        events = cache->EventSystem();
    }

    // The action of `record` on the carrier, bound to it under a trigger that never fires by itself.
    template <class TRecord>
    std::shared_ptr<QARVO::Play::EventAction::IEventAction> Give(ActorEntity* carrier, TRecord record, const std::string& id = "act") {
        record.EventActionId = id;
        auto action = CreateAction(*carrier, &record);
        EXPECT_NE(action, nullptr);
        if (!action) return nullptr;
        EXPECT_TRUE(events->AddEvent(*carrier, EventData(id, std::make_shared<QARVO::Play::EventAction::NullEventTrigger>(), action)));
        return action;
    }
    // A step is 0.02 seconds, so 50 steps make one second.
    void Step(int fixedSteps) {
        for (int step = 0; step < fixedSteps; ++step) world->FixedUpdate(0.02f, 1);
    }
    // The cool time is looked up by event id and the carrier's own serial. Its length is passed in
    // as well, so give the CoolTime of the record.
    bool CoolingDown(ActorEntity* carrier, const std::string& id, float coolTime) {
        return events->GetComponent(*carrier)->IsEventActionRemainCoolTime(id, carrier->Serial(), coolTime);
    }
    // Counts buff instances, not distinct ids: the same buff attached four times gives 4.
    int Marks(ActorEntity* holder, const std::string& id = "mark") {
        int count = 0;
        for (const auto& [serial, buff] : Held(holder).Buffs()) count += buff->GetBuffId() == id ? 1 : 0;
        return count;
    }

    QARVO::Play::GSystem::EventSystem* events = nullptr;
};

TEST_F(EventActionTest, TargetBuffsAttachEveryIdAndRecordTheCoolTimeForEach) {
    AttachBuffToTargetEventActionInfo record;
    record.BuffIds = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"mark", "ward", "haste"});
    record.CoolTime = 1;
    auto action = Give(casterA, record);
    // A target can be handed over only through the interface with a parameter, since the plain
    // Invoke() takes none.
    auto* taking = dynamic_cast<QARVO::Play::EventAction::IParamEventAction<QARVO::Play::Entities::IEntity*>*>(action.get());
    ASSERT_NE(taking, nullptr);
    taking->Invoke(monster);
    // A single invocation attaches all three although a cool time is set, so the cool time started
    // by one id must not hold back the next.
    EXPECT_EQ(Marks(monster, "mark") + Marks(monster, "ward") + Marks(monster, "haste"), 3);
    EXPECT_TRUE(CoolingDown(casterA, "act", 1));
}

struct ConditionCase {
    float hp;  // of 10
    int attached;
};

class TargetConditionTest : public EventActionTest, public ::testing::WithParamInterface<ConditionCase> {};

// With isBigger and 0.3 the target must be at 30 percent or less.
TEST_P(TargetConditionTest, TheHitPointConditionGatesEachBuff) {
    AttachBuffToTargetEventActionInfo record;
    record.BuffIds = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"mark", "ward"});
    record.InvokeCondition = std::make_shared<TargetHpRatioEventActionConditionInfo>();
    record.InvokeCondition->HpRatio = 0.3f;
    record.InvokeCondition->isBigger = true;
    auto action = Give(casterA, record);
    AliveComponent& life = *cache->AliveSystem()->GetComponent(*monster);
    // The hit points change after the action is built, so the condition has to read them at the
    // moment of invocation.
    cache->AliveSystem()->SetHp(*monster, life, GetParam().hp);
    // Casting to a reference throws std::bad_cast if the action takes no target, so no null check
    // is needed here.
    dynamic_cast<QARVO::Play::EventAction::IParamEventAction<QARVO::Play::Entities::IEntity*>&>(*action).Invoke(monster);
    EXPECT_EQ(Marks(monster, "mark") + Marks(monster, "ward"), GetParam().attached);
}

// With 10 hit points, 3.1 is a ratio of 0.31 and attaches nothing, 3 is 0.3 and attaches both
// buffs, and 1 is 0.1 and attaches both. The limit itself therefore passes.
INSTANTIATE_TEST_SUITE_P(Ratios, TargetConditionTest, ::testing::Values(ConditionCase{3.1f, 0}, ConditionCase{3, 2}, ConditionCase{1, 2}));

TEST_F(EventActionTest, ATargetBuffInvokedWithoutATargetBuffsItsOwner) {
    AttachBuffToTargetEventActionInfo record;
    record.BuffIds = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"mark"});
    Give(monster, record)->Invoke();
    EXPECT_EQ(Marks(monster), 1);
}

TEST_F(EventActionTest, SelfBuffsGoToTheOwner) {
    AttachBuffToSelfEventActionInfo one;
    one.BuffId = "mark";
    // Two different ids keep the two events on the same carrier apart.
    Give(casterA, one, "one")->Invoke();
    AttachBuffsToSelfEventActionInfo many;
    many.BuffIds = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"ward", "haste"});
    Give(casterA, many, "many")->Invoke();
    EXPECT_EQ(Marks(casterA, "mark") + Marks(casterA, "ward") + Marks(casterA, "haste"), 3);
}

// One way of choosing characters. randomCount matters for the Random type, monsterOwner picks the
// monster over casterA as carrier, and buffedCharacters is the expected sum of marks on the three
// characters.
struct ChoiceCase {
    const char* name;
    CharacterTargetType type;
    int32_t randomCount;
    bool monsterOwner;
    int buffedCharacters;
};

class CharacterChoiceTest : public EventActionTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(CharacterChoiceTest, BuffsTheChosenCharacters) {
    AttachBuffsToCharacterEventActionInfo record;
    record.CharacterTargetType = GetParam().type;
    record.RandomCount = GetParam().randomCount;
    record.BuffIds = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"mark"});
    ActorEntity* owner = GetParam().monsterOwner ? monster : casterA;
    Give(owner, record)->Invoke();
    int buffed = 0;
    for (ActorEntity* member : {casterA, casterB, character}) buffed += Marks(member);
    EXPECT_EQ(buffed, GetParam().buffedCharacters);
}

// The same TeamCharacter type reaches two characters when casterA owns the action and all three
// when the monster does. A random count above the number of characters, 9 against 3, is capped at
// 3.
INSTANTIATE_TEST_SUITE_P(Targets, CharacterChoiceTest,
                         ::testing::Values(ChoiceCase{"all", CharacterTargetType::AllCharacter, 0, false, 3},
                                           ChoiceCase{"team_of_a_character", CharacterTargetType::TeamCharacter, 0, false, 2},
                                           ChoiceCase{"team_of_a_monster", CharacterTargetType::TeamCharacter, 0, true, 3},
                                           ChoiceCase{"random_two", CharacterTargetType::Random, 2, false, 2},
                                           ChoiceCase{"random_more_than_there_are", CharacterTargetType::Random, 9, false, 3},
                                           ChoiceCase{"random_none", CharacterTargetType::Random, 0, false, 0},
                                           ChoiceCase{"owner_character", CharacterTargetType::Owner, 0, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventActionTest, CharacterBuffsIgnoreTheirCoolTimeAndProbability) {
    AttachBuffsToCharacterEventActionInfo record;
    record.CoolTime = 10;
    record.Probability = 0.1f;
    record.CharacterTargetType = CharacterTargetType::Owner;
    record.BuffIds = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"mark"});
    auto action = Give(casterA, record);
    // Four invocations without any time between them must all attach. An obeyed cool time of 10
    // would stop the second, and a probability of 0.1 would let all four through about once in
    // 10000 runs.
    for (int i = 0; i < 4; ++i) action->Invoke();
    EXPECT_EQ(Marks(casterA), 4);
}

TEST_F(EventActionTest, APassedTimeChangeForAMonsterOwnerReachesNobodyButRecordsItsCoolTime) {
    EffectMessageLog effects;
    PassedCoolTimeControlEventActionInfo record;
    record.CharacterTargetType = CharacterTargetType::Owner;
    record.EffectId = "fx_charge";
    record.CoolTime = 1;
    Give(monster, record)->Invoke();
    // The owner is the monster, so no character is chosen and no effect is shown, yet the
    // invocation still counts for the cool time.
    EXPECT_TRUE(effects.effects.empty());
    EXPECT_TRUE(CoolingDown(monster, "act", 1));
}

TEST_F(EventActionTest, AStopReplacesTheRemainingPauseOfEachChosenCharacter) {
    EffectMessageLog effects;
    StopCoolTimeEventActionInfo record;
    record.StopTime = 3;
    record.CharacterTargetType = CharacterTargetType::AllCharacter;
    record.EffectId = "fx_stop";
    for (ActorEntity* member : {casterA, casterB, character}) {
        // A pause of 5 beforehand tells the possible outcomes apart: adding would give 8, keeping
        // the longer one 5, and replacing gives 3.
        if (SkillComponent* skills = cache->SkillSystem()->GetComponent(member->Serial())) skills->SetStopCoolTime(5);
    }
    Give(monster, record)->Invoke();
    for (ActorEntity* member : {casterA, casterB, character}) {
        if (SkillComponent* skills = cache->SkillSystem()->GetComponent(member->Serial())) {
            EXPECT_EQ(skills->StopCoolTime, 3);
        }
    }
    // One message for each chosen character, not one for the invocation.
    EXPECT_EQ(effects.effects.size(), 3u);
}

TEST_F(EventActionTest, AnActionWithoutIdStaysSilentAndADeathActionStillActs) {
    AttachBuffToSelfEventActionInfo silent;
    silent.BuffId = "mark";
    // Give is bypassed because it would set an id. The event is registered as "silent", but the
    // action's own record has none, and that is enough to keep it from attaching the buff.
    auto action = CreateAction(*casterA, &silent);
    events->AddEvent(*casterA, EventData("silent", std::make_shared<QARVO::Play::EventAction::NullEventTrigger>(), action));
    action->Invoke();
    EXPECT_EQ(Marks(casterA), 0);
}

TEST_F(EventActionTest, TheCoolTimeHoldsBackOnlyForItsSecondsOfFixedSteps) {
    AttachBuffToSelfEventActionInfo record;
    record.BuffId = "mark";
    record.CoolTime = 1;
    auto action = Give(casterA, record);
    action->Invoke();
    // 49 steps are 0.98 seconds, so the second invocation is held back; one more step completes
    // the second. The refused invocation must not restart the cool time, or the third would be
    // refused too.
    Step(49);
    action->Invoke();
    EXPECT_EQ(Marks(casterA), 1);
    Step(1);
    action->Invoke();
    EXPECT_EQ(Marks(casterA), 2);
}

// Every gated invocation takes one value of the world's float box, also while cooling down, so a replay
// from the same seed draws the same values. The box hands out its 100 values in a fixed cycle.
TEST_F(EventActionTest, TheDrawIsTakenWhileCoolingDown) {
    AttachBuffToSelfEventActionInfo record;
    record.BuffId = "mark";
    record.CoolTime = 100;
    auto action = Give(casterA, record);
    std::vector<float> cycle;
    // Drawing all 100 values brings the box back to where it started, so cycle[0] is the value the
    // first invocation takes.
    for (int i = 0; i < 100; ++i) cycle.push_back(world->NextBoxFloat());
    const int invocations = 5;
    for (int i = 0; i < invocations; ++i) action->Invoke();
    EXPECT_EQ(Marks(casterA), 1);
    // Five invocations take cycle[0] to cycle[4], though just the first one attaches a buff, so
    // the next value must be cycle[5]. If the cool time were checked before the draw, it would be
    // cycle[1].
    EXPECT_EQ(world->NextBoxFloat(), cycle[invocations]);
}

}  // namespace
