/*
 * Checks when and how many areas an action places, by counting the areas in the world after each
 * step. SetUp registers skills whose actions place areas by timings, all at once, on every
 * character or as a held attack, and AreasUntil steps a started action to a given state and
 * returns the counts. The last tests build actions straight from the factory: without a record,
 * without variants and with two variants. Areas outlive the run that placed them here, so later
 * counts include earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/abilities/actions/action_context.h"
#include "battle/abilities/actions/action_factory.h"
#include "battle/abilities/actions/create_variable_area_timing_action.h"
#include "battle/core/entities/area_entity.h"
#include "battle/support/action_world_fixture.h"

namespace {

using State = ActionStateType;
using QARVO::Play::Action::IAction;

// With 0 procedures the record still names an area but places none, which the second action of
// s_all relies on.
std::shared_ptr<CreateAreaActionInfo> AllAtOnce(size_t procedures) {
    auto info = std::make_shared<CreateAreaActionInfo>();
    info->ActionActiveTime = 0.1f;
    info->InvokeTiming = 0.5f;
    info->Departure = DepartureType::Owner;
    info->AreaTemplate->AreaId = "area_c";
    info->AreaProcedures.resize(procedures);
    return info;
}

class AreaActionTest : public ActionWorldTest {
protected:
    void SetUp() override {
        ActionWorldTest::SetUp();
        AddArea();
        AddActions<SequentialActionContainerInfo>("s_timing", {TimingAction(0, 0.09f, 0, {0, 0.5f, 1})});
        AddCharacter("c_timing", "s_timing");
        AddActions<SequentialActionContainerInfo>("s_instant", {TimingAction(0, 0, 0, {0, 1})});
        AddCharacter("c_instant", "s_instant");
        AddActions<SequentialActionContainerInfo>("s_all", {AllAtOnce(3), AllAtOnce(0)});
        AddCharacter("c_all", "s_all");
        auto volley = std::make_shared<CreateMultiAreaTimingActionInfo>();
        volley->Type = MultiAreaActionType::AllCharacter;
        volley->ActionActiveTime = 0.09f;
        volley->AreaTemplate->AreaId = "area_c";
        volley->AreaTimingAttributes.resize(2);
        volley->AreaTimingAttributes[1].Timing = 1;
        auto held = std::make_shared<CreateNormalAttackActionInfo>();
        // An active time of 1 s would be fifty steps, so an end after one update cannot come from
        // the clock.
        held->ActionActiveTime = 1;
        held->Departure = DepartureType::Owner;
        held->AreaTemplate->AreaId = "area_c";
        AddActions<SequentialActionContainerInfo>("s_party", {volley, held});
        AddCharacter("c_party", "s_party");
        Build();
    }

    // Steps until the action reaches `state`; the number of areas alive after each step.
    std::vector<size_t> AreasUntil(const IAction& action, State state, int limit = 20) {
        std::vector<size_t> counts;
        // The state is checked before each step, so an action already in the wanted state gives an
        // empty list. The limit stops the loop for an action that does not get there; a list of
        // twenty counts then shows the miss.
        for (int i = 0; i < limit && action.State() != state; ++i) {
            Step();
            counts.push_back(AreaCount());
        }
        return counts;
    }
};

TEST_F(AreaActionTest, EachTimingPlacesOneAreaAtItsShareOfTheActivePhase) {
    IAction& action = *Actions(Join("c_timing")).GetActionContainerAction(ActionType::Skill_1);
    action.Start(true);
    // Steps 1 and 2 lead to Active; timing 0 is due in its first update, 0.5 at 0.06 s, and 1 comes
    // with End, when the phase ends after its 0.09 s.
    EXPECT_EQ(AreasUntil(action, State::Finish), (std::vector<size_t>{0, 0, 1, 1, 2, 2, 3, 3}));
    const AreaEntity& area = *cache->AreaSystem()->Areas().begin()->second;
    EXPECT_EQ(area.Id, "area_c");
    EXPECT_EQ(area.DamageType, DamageType::Skill) << "the container index is the damage type";

    action.Start(true);
    AreasUntil(action, State::None);
    EXPECT_EQ(AreaCount(), 6u) << "each run places every timing once";
}

TEST_F(AreaActionTest, WithoutActiveTimeEveryAreaComesOnEnteringEnd) {
    IAction& action = *Actions(Join("c_instant")).GetActionContainerAction(ActionType::Skill_1);
    action.Start(true);
    // Start, Active and End take one step each; timings 0 and 1 fall together when the phase has
    // no length.
    EXPECT_EQ(AreasUntil(action, State::End), (std::vector<size_t>{0, 0, 2}));
}

TEST_F(AreaActionTest, AnAllAtOnceActionPlacesItsProceduresTogether) {
    const auto& list = Actions(Join("c_all")).Actions().at(1);
    IAction& action = *list[0];
    action.Start(true);
    // Lead-in of half the active time (0.05 s), then all three in the first active update and End in the second.
    EXPECT_EQ(AreasUntil(action, State::End), (std::vector<size_t>{0, 0, 0, 0, 3, 3}));

    IAction& empty = *list[1];
    empty.Start(true);
    AreasUntil(empty, State::Active);
    EXPECT_EQ(empty.InvokeCount(), 1);
    Step();
    EXPECT_EQ(empty.State(), State::End) << "no procedures: the first active update ends the phase";
}

TEST_F(AreaActionTest, AVolleyPlacesAnAreaOnEveryCharacterAtEachTiming) {
    const auto& list = Actions(Join("c_party")).Actions().at(1);
    // Joined only to be a second target: the volley of the first character then places two areas
    // per timing.
    Join("c_timing");
    IAction& volley = *list[0];
    volley.Start(true);
    // Timing 0 in the first active update, timing 1 on entering End: two characters each time.
    EXPECT_EQ(AreasUntil(volley, State::Finish), (std::vector<size_t>{0, 0, 2, 2, 2, 2, 4, 4}));

    // The held attack of a character that no monster overlaps lasts one active update.
    IAction& held = *list[1];
    held.Start(true);
    Step();
    Step();
    EXPECT_EQ(held.State(), State::Active);
    Step();
    EXPECT_EQ(held.State(), State::End);
}

TEST_F(AreaActionTest, NoRecordMakesNoAction) {
    // The context and the owner are null as well, so the factory has to give null for a missing
    // record without needing either.
    EXPECT_EQ(QARVO::Play::Action::ActionFactory::Create(0, nullptr, nullptr, nullptr, 1), nullptr);
}

TEST_F(AreaActionTest, AVariableActionWithoutVariantsIsNeverAvailableAndDoesNotStart) {
    CharacterEntity& character = Join("c_instant");
    auto context = cache->ActionSystem()->CreateActionContext(character);
    CreateVariableAreaTimingActionInfo bare;
    bare.Departure = DepartureType::Owner;
    auto action = QARVO::Play::Action::ActionFactory::Create(0, context, &bare, &character, 1);
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->Available());
    // Even a forced start is refused without variants.
    action->Start(true);
    EXPECT_EQ(action->State(), State::None);

    CreateVariableAreaTimingActionInfo variants;
    variants.Departure = DepartureType::Owner;
    variants.ActionActiveTime = 0;
    // The variants differ in size, one area against two, so the count tells which one was played.
    for (size_t count : {1u, 2u}) {
        ActionProperty::AreaTemplateWithAttributes entry;
        entry.AreaTemplate->AreaId = "area_c";
        for (size_t i = 0; i < count; ++i) entry.AreaAttributes.push_back(std::make_shared<ActionProperty::AreaTimingAttribute>());
        variants.AreaTemplateWithAttributesList.push_back(entry);
    }
    auto variable = QARVO::Play::Action::ActionFactory::Create(0, context, &variants, &character, 1);
    EXPECT_TRUE(variable->Available());
    // This action comes from the factory and not from a registered skill, so it is added to the
    // character's component for Step to drive it.
    Actions(character).AddAction(variable);
    auto& reserving = dynamic_cast<QARVO::Play::Action::IVariableTemplateAction&>(*variable);
    // Only indexes 0 and 1 exist; the rejected 5 leaves the first variant, with its single area,
    // in place.
    reserving.SetReserveTemplateIndex(5);
    variable->Start(true);
    AreasUntil(*variable, State::Finish);
    EXPECT_EQ(AreaCount(), 1u) << "an index outside the variants is ignored";
    // Reserved while the first run is still in Finish, so that run keeps its variant. Its one area
    // plus the two of variant 1 make three.
    reserving.SetReserveTemplateIndex(1);
    AreasUntil(*variable, State::None);
    variable->Start(true);
    AreasUntil(*variable, State::Finish);
    EXPECT_EQ(AreaCount(), 3u) << "the reserved variant plays from the next start";
}

}  // namespace
