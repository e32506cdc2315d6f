/*
 * Checks that actions and event actions place generators and areas in the right number, order and
 * frame. Event actions are built from records, registered on the character under a null trigger
 * and invoked by hand, while the generate action is started and updated until it ends. Results are
 * read from an event log opened just before the invocation, so what was made earlier is not
 * counted. Generators count at once; areas need a later frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/actions/action_factory.h"
#include "battle/abilities/events/event_data.h"
#include "battle/abilities/events/event_factory.h"
#include "battle/abilities/events/event_triggers.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/event_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/trap_entity.h"
#include "battle/core/systems/action_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/trap_system.h"
#include "data/battle_records/actions/action_kinds.h"
#include "data/battle_records/events/event_action_kinds.h"
#include "generator_world_fixture.h"

namespace {

using namespace generator_test;
using QARVO::Play::Action::IAction;
using QARVO::Play::EventAction::IEventAction;

// Gives one placement with an offset for each position, in world rather than local terms. An empty
// list leaves the attribute without offsets, a case the tests below use on purpose.
Property::GeneratorAttribute Placement(std::vector<Vector2> offsets) {
    Property::GeneratorAttribute attribute;
    attribute.IsLocal = false;
    for (const Vector2 at : offsets) {
        Property::AttributeOffset offset;
        offset.OffsetPos = at;
        attribute.Offsets->push_back(offset);
    }
    return attribute;
}

std::shared_ptr<std::vector<std::string>> IdList(std::vector<std::string> ids) {
    return std::make_shared<std::vector<std::string>>(std::move(ids));
}

class GeneratorActionTest : public GeneratorWorldTest {
protected:
    void AddGenerators() override {
        OnceAreaInfo quiet;
        // Long enough that no generator ends while a test counts or lists them.
        quiet.LifeTime = 30;
        quiet.AreaTemplate = AreaOf("");
        AddGenerator("gen_quiet", quiet);
        // AddGenerator takes the record by value and writes the id into its copy, so one record
        // can serve several ids.
        AddGenerator("gen_still", quiet);
        AddGenerator("gen_calm", quiet);
    }

    // The event action of `record` on the character, under a trigger that never fires by itself.
    template <class TRecord>
    std::shared_ptr<IEventAction> GiveEvent(TRecord record, const std::string& id = "act") {
        record.EventActionId = id;
        auto action = QARVO::Play::EventAction::EventFactory::CreateAction(*ownerActor, &record);
        EXPECT_NE(action, nullptr);
        if (!action) return nullptr;
        auto* carrier = dynamic_cast<QARVO::Play::Components::HasEventComponent*>(ownerActor);
        // The event carries the same id as the action's record, and ActCoolingDown later asks for
        // the cooldown by that id.
        EXPECT_TRUE(cache->EventSystem()->AddEvent(
            *carrier, EventData(id, std::make_shared<QARVO::Play::EventAction::NullEventTrigger>(), action)));
        return action;
    }
    bool ActCoolingDown(const std::string& id = "act") {
        auto* carrier = dynamic_cast<QARVO::Play::Components::HasEventComponent*>(ownerActor);
        return cache->EventSystem()->GetComponent(*carrier)->IsEventActionRemainCoolTime(id, owner, 10);
    }
};

TEST_F(GeneratorActionTest, AGenerateActionPlacesEachIdAtEachAttributeOncePerEventAndPassesOverAMissingId) {
    CreateGeneratorActionInfo record;
    record.Departure = DepartureType::Owner;
    record.GeneratorIds = {"gen_quiet", "gen_missing", "gen_still"};
    Property::GenerateEvent first;
    first.GeneratorAttributes = {Placement({{1, 0}}), Placement({{2, 0}})};
    // In updates of 0.1 s this wait takes three of them (0.3 s). The first active update places 4
    // generators, the next three wait, and the fifth places the other 2, giving 6.
    first.PostDelay = 0.25f;
    Property::GenerateEvent second;
    second.GeneratorAttributes = {Placement({{3, 0}})};
    record.GeneratorEvents = {first, second};

    auto context = cache->ActionSystem()->CreateActionContext(*static_cast<CharacterEntity*>(ownerActor));
    std::shared_ptr<IAction> action = QARVO::Play::Action::ActionFactory::Create(0, context, &record, ownerActor, 1);
    ASSERT_NE(action, nullptr);
    EntityEventLog events;
    action->Start(true);
    std::vector<int> made;
    // The bound of 50 keeps an action that never ends from hanging the test; the state check after
    // the loop then reports it.
    for (int i = 0; i < 50 && action->State() != ActionStateType::End; ++i) {
        // Read before the update, because an update may change the state. The one that ends the
        // active phase therefore still adds its count, and the updates before and after that phase
        // add none.
        const bool active = action->State() == ActionStateType::Active;
        action->Update(0.1f);
        if (active) made.push_back(events.Count("GeneratorCreated"));
    }
    // Two ids at two placements, the 0.25 s wait, then two ids at one placement; the update after
    // the last wait ends the active phase.
    EXPECT_EQ(made, (std::vector<int>{4, 4, 4, 4, 6, 6, 6}));
    EXPECT_EQ(action->State(), ActionStateType::End);
    EXPECT_EQ(action->InvokeCount(), 1);
    std::vector<std::string> ids;
    for (const auto& [serial, generator] : cache->GeneratorSystem()->Generators()) {
        ids.push_back(generator->Id());
        EXPECT_EQ(generator->DamageType(), static_cast<DamageType>(1));
    }
    // Within an event each id goes to all its placements before the next id begins: two quiet and
    // two still for the first event, one of each for the second. The missing id leaves no gap and
    // does not stop those after it.
    EXPECT_EQ(ids, (std::vector<std::string>{"gen_quiet", "gen_quiet", "gen_still", "gen_still", "gen_quiet", "gen_still"}));
}

TEST_F(GeneratorActionTest, GeneratorEventActionsPlaceAtEveryOffsetOrAtOneDrawnOffset) {
    struct Case {
        bool useAllOffset;
        std::vector<Vector2> offsets;
        std::vector<std::string> ids;
        int made;
    };
    // Using all offsets multiplies: 3 ids at 2 offsets make 6, and no offsets make 0. Drawing one
    // gives each id a single generator, so 2 ids make 2, and an empty list still makes 1.
    const Case cases[] = {
        {true, {{1, 0}, {2, 0}}, {"gen_quiet", "gen_still", "gen_calm"}, 6},
        {true, {}, {"gen_quiet"}, 0},
        {false, {}, {"gen_quiet"}, 1},
        {false, {{1, 0}, {2, 0}}, {"gen_quiet", "gen_still"}, 2},
    };
    int index = 0;
    for (const Case& c : cases) {
        // An id for each case keeps the cooldown of an earlier case from answering for a later
        // one.
        const std::string id = "act" + std::to_string(index++);
        SCOPED_TRACE(id);
        CreateGeneratorsEventActionInfo record;
        record.Departure = DepartureType::Owner;
        record.UseAllOffset = c.useAllOffset;
        *record.Attribute = Placement(c.offsets);
        record.GeneratorIds = IdList(c.ids);
        record.CoolTime = 10;
        auto action = GiveEvent(record, id);
        ASSERT_NE(action, nullptr);
        EntityEventLog events;
        action->Invoke();
        EXPECT_EQ(events.Count("GeneratorCreated"), c.made);
        // This holds for the case that makes nothing as well: the cooldown starts with the
        // invocation, not with a generator.
        EXPECT_TRUE(ActCoolingDown(id));
    }
}

TEST_F(GeneratorActionTest, ASingleGeneratorEventActionWithoutOffsetsStillPlacesOne) {
    CreateGeneratorEventActionInfo record;
    record.Departure = DepartureType::Owner;
    record.GeneratorId = "gen_calm";
    auto action = GiveEvent(record);
    ASSERT_NE(action, nullptr);
    EntityEventLog events;
    action->Invoke();
    EXPECT_EQ(events.Count("GeneratorCreated"), 1);
}

TEST_F(GeneratorActionTest, AnAreaEventActionMakesItsAreasInTheNextFrame) {
    CreateAreaEventActionInfo record;
    record.Departure = DepartureType::Owner;
    record.AreaTemplate = AreaOf("area_c");
    // The number of procedures sets the number of areas, so three are expected from the one
    // template.
    record.AreaProcedures->resize(3);
    record.EffectId = "fx_burst";
    record.CoolTime = 10;
    auto action = GiveEvent(record);
    ASSERT_NE(action, nullptr);
    EntityEventLog events;
    action->Invoke();
    EXPECT_EQ(events.Count("AreaCreated"), 0);
    // The cooldown already runs here, although the areas come only with the next frame.
    EXPECT_TRUE(ActCoolingDown());
    Frames(1);
    EXPECT_EQ(events.Count("AreaCreated"), 3);
}

TEST_F(GeneratorActionTest, ASelfBuffAreaEventActionMakesItsAreasAfterItsDelay) {
    CreateAreaAndSelfBuffEventActionInfo record;
    record.Departure = DepartureType::Owner;
    record.AreaTemplate = AreaOf("area_c");
    record.AreaProcedures->resize(2);
    record.AreaDelayTime = 0.25f;
    auto action = GiveEvent(record);
    ASSERT_NE(action, nullptr);
    EntityEventLog events;
    action->Invoke();
    // Five frames are too few for the 0.25 s delay and thirty more are enough. Both areas are then
    // there, one for each procedure.
    Frames(5);
    EXPECT_EQ(events.Count("AreaCreated"), 0);
    Frames(30);
    EXPECT_EQ(events.Count("AreaCreated"), 2);
}

TEST_F(GeneratorActionTest, AMultiAreaEventActionMakesAnAreaAtEachTrapAndClearsThem) {
    auto& traps = *cache->TrapSystem();
    // The two traps differ in position and in angle, 30 and 60, so the angles read at the end tell
    // which trap an area came from.
    traps.SpawnTrap(cache->SerialSystem()->Issue(), owner, 5, {2, 0, 0}, 30, "fx_trap", 1, nullptr, DamageType::Skill);
    traps.SpawnTrap(cache->SerialSystem()->Issue(), owner, 5, {4, 0, 0}, 60, "fx_trap", 1, nullptr, DamageType::Skill);
    CreateMultiAreaEventActionInfo record;
    record.Type = MultiAreaActionType::Traps;
    record.AreaTemplate = AreaOf("area_c");
    auto action = GiveEvent(record);
    ASSERT_NE(action, nullptr);
    EntityEventLog events;
    action->Invoke();
    // The traps are gone as soon as the action returns, one frame before the areas appear, so the
    // areas can't look up their angle in a trap when they are made.
    EXPECT_EQ(traps.Traps().Find(owner), nullptr);
    Frames(1);
    EXPECT_EQ(events.Count("AreaCreated"), 2);
    EXPECT_EQ(AreaAngles(), (std::vector<int32_t>{30, 60}));
}

TEST_F(GeneratorActionTest, AMultiAreaEventActionSkipsDyingMembers) {
    ActorEntity* first = SpawnMonster("m_a");
    ActorEntity* second = SpawnMonster("m_a");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    // No frame runs between this death and the invocation, so the action has to leave the monster
    // out by itself and can't count on a clean-up step.
    cache->AliveSystem()->GetComponent(first->Serial())->ProcessDead();
    CreateMultiAreaEventActionInfo record;
    record.Type = MultiAreaActionType::AllMonster;
    record.AreaTemplate = AreaOf("area_c");
    auto action = GiveEvent(record);
    ASSERT_NE(action, nullptr);
    EntityEventLog events;
    action->Invoke();
    Frames(1);
    EXPECT_EQ(events.Count("AreaCreated"), 1);
}

}  // namespace
