/*
 * Checks that CreateAction returns null when the entity lacks what an action kind works on. Each
 * record is offered to four carriers: the fixture's character and monster, which must both get an
 * action, and two bare entities defined here that lack one capability or more. Comparing the two
 * bare ones shows which capability the factory asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/battle_records/events/event_action_kinds.h"
#include "trigger_rules_fixture.h"

namespace {

using ActionRequirementsTest = TriggerRulesTest;
using QARVO::Play::EventAction::EventFactory::CreateAction;

// Carries events but no hit points.
class EventsWithoutLife : public QARVO::Play::Components::HasEventComponent {
public:
    int32_t Serial() const override { return 998; }
};

// Carries hit points and events but is no actor.
class LifeWithoutActor : public QARVO::Play::Components::HasEventComponent, public QARVO::Play::Components::HasAliveComponent {
public:
    int32_t Serial() const override { return 999; }
    void InitStatusComponent(StatusComponent&) override {}
};

// The self-buff area needs an actor, the two generator kinds an entity with hit points.
TEST_F(ActionRequirementsTest, ActionsTheEntityCannotCarryAreNotBuilt) {
    struct Case {
        const char* name;
        std::shared_ptr<EventActionInfo> record;
        // Expected outcome for LifeWithoutActor. The other three carriers need no column, as their
        // outcome is the same in every row.
        bool forLifeWithoutActor;
    };
    const std::vector<Case> cases{
        {"an area with a self buff", std::make_shared<CreateAreaAndSelfBuffEventActionInfo>(), false},
        {"a generator", std::make_shared<CreateGeneratorEventActionInfo>(), true},
        {"generators", std::make_shared<CreateGeneratorsEventActionInfo>(), true},
    };
    EventsWithoutLife withoutLife;
    LifeWithoutActor withoutActor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(CreateAction(*character, c.record.get()), nullptr);
        EXPECT_NE(CreateAction(*monster, c.record.get()), nullptr);
        EXPECT_EQ(CreateAction(withoutLife, c.record.get()), nullptr);
        // Comparing the null check with the flag covers both the built and the refused outcome.
        EXPECT_EQ(CreateAction(withoutActor, c.record.get()) != nullptr, c.forLifeWithoutActor);
    }
}

}  // namespace
