/*
 * Picks option cards and checks three things: the changed values, the list kept on each character,
 * and the announcements. A card reaches the whole party through AddOption with its data, or one
 * character through the overload that names it. Both ways record the pick in the character's
 * OptionComponent and announce it, which AppliedCards writes down in order. The tests compare that
 * order exactly, so the order in which the party is spawned matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/components/option_component.h"
#include "battle/core/systems/option_system.h"
#include "battle/support/combat_fixture.h"
#include "data/battle_records/options/option_data.h"
#include "data/battle_records/options/option_info.h"
#include "foundation/event_disp/params/battle_flow_params.h"

namespace {

// Takes down the option cards announced as applied, as "card@character".
class AppliedCards : public QARVO::EventDisp::EventSubscriber {
public:
    // Listens from here until destruction, so a test creates it before adding the cards it wants
    // to see announced.
    AppliedCards() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~AppliedCards() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        static const QARVO::EventDisp::EventHandlerList handlers =
            QARVO::EventDisp::EventHandlerList().On(QARVO::EventDisp::EventDpType::OptionApplied, &AppliedCards::OnApplied);
        return handlers;
    }
    void OnApplied(const std::shared_ptr<QARVO::EventDisp::OnOptionApplied>& param) {
        // The cast is to a reference, so an entity that is not a character throws std::bad_cast
        // and leaves no entry in the list.
        names.push_back(param->OptionId + "@" + dynamic_cast<CharacterEntity&>(*param->ActorEntity).Id);
    }
    std::vector<std::string> names;
};

// Takes the option by value, so the caller's own stays intact and can go into several cards, as
// the area option does below. The id is written to both the record and the option, and the option
// gets it before it is moved away.
template <class TOption>
OptionData Card(const std::string& id, TOption option) {
    OptionData data;
    data.Id = id;
    option.Id = id;
    data.OptionInfo = std::make_unique<TOption>(std::move(option));
    return data;
}

class OptionCardTest : public CombatWorldTest {
protected:
    void AddRecords() override {
        // Both allies have the same attack of 10 that the first test expects of the whole party,
        // and speed 0 keeps them in place.
        for (const char* id : {"ally_a", "ally_b"}) Add("CharacterInfo", {{"Id", id}, {"Hp", 100}, {"Damage", 10}, {"MoveInfo", {{"MoveSpeed", 0}}}});
    }
    void SetUp() override {
        CombatWorldTest::SetUp();
        // The announcements are expected in this order: duelist, ally_a, ally_b.
        party = {SpawnCharacter("duelist", SpawnPosType::Zero), SpawnCharacter("ally_a", SpawnPosType::OneQuarter),
                 SpawnCharacter("ally_b", SpawnPosType::TwoQuarter)};
        for (CharacterEntity* character : party) ASSERT_NE(character, nullptr);
    }
    QARVO::Play::GSystem::OptionSystem& Options() const { return *cache->OptionSystem(); }
    const OptionComponent& Picked(const CharacterEntity& character) const { return *Options().GetComponent(character); }

    std::vector<CharacterEntity*> party;
};

TEST_F(OptionCardTest, ACardAppliesToEveryLiveCharacterAndIsAnnouncedForEach) {
    AppliedCards applied;
    StatusOption attack;
    attack.StatusDelta = {StatusType::AttackDamage, StatusModifyType::Add, 5};
    const OptionData card = Card("atk_up", attack);
    Options().AddOption(card);
    // The same card is added twice on purpose. Repeats are not merged: each leaves its own delta
    // and its own entry, so attack goes 10 + 5 + 5 = 20, and the names run through the party once
    // per pick.
    Options().AddOption(card);
    EXPECT_EQ(applied.names, (std::vector<std::string>{"atk_up@duelist", "atk_up@ally_a", "atk_up@ally_b", "atk_up@duelist", "atk_up@ally_a",
                                                       "atk_up@ally_b"}));
    for (CharacterEntity* character : party) {
        SCOPED_TRACE(character->Id);
        EXPECT_EQ(Stats(*character).GetFloatStatus(StatusType::AttackDamage)->StatusDeltas().size(), 2u);
        EXPECT_FLOAT_EQ(Stats(*character).GetFloat(StatusType::AttackDamage), 20);
        EXPECT_EQ(Picked(*character).GetOptions().size(), 2u);
    }
}

TEST_F(OptionCardTest, EachCardKindChangesWhatItNamesAndIsRecordedEither) {
    AreaSclaeOption areas;
    areas.ScaleMultiplierRate = 0.2f;
    ProjectileSclaeOption projectiles;
    projectiles.ScaleMultiplierRate = 0.5f;
    SkillCoolTimeOption idleCoolTime;
    idleCoolTime.ActionType = ActionType::Skill_1;
    // A value of 0 leaves no cool time to change, yet the card must still be recorded and
    // announced.
    idleCoolTime.Value = 0;
    AppliedCards applied;
    CharacterEntity& character = *party.front();
    // The picked cards are held by their records, which live as long as the battle.
    const OptionData cards[] = {Card("areas", areas), Card("areas", areas), Card("projectiles", projectiles), Card("cool", idleCoolTime)};
    // This overload acts on the given character alone, so all four names end in duelist although
    // the party has three members.
    for (const OptionData& card : cards) Options().AddOption(*card.OptionInfo, character);
    // The rates of the two area cards add up: 1 + 0.2 + 0.2 = 1.4. Multiplying them would give
    // 1.44.
    EXPECT_FLOAT_EQ(character.AreaScaleMultiplier, 1.4f);
    EXPECT_FLOAT_EQ(character.ProjectileScaleMultiplier, 1);
    EXPECT_EQ(Picked(character).GetOptions().size(), 4u);
    EXPECT_EQ(applied.names, (std::vector<std::string>{"areas@duelist", "areas@duelist", "projectiles@duelist", "cool@duelist"}));
}

TEST_F(OptionCardTest, TheCardListKnowsItsCharacterAndIsEmptiedOnReturn) {
    CharacterEntity& character = *party.front();
    OptionComponent& list = *Options().GetComponent(character);
    // The component knows its entity and cache from being spawned with the character; the test
    // sets neither.
    EXPECT_EQ(list.Context().Entity, &character);
    EXPECT_EQ(list.Context().Cache, cache);
    SkillCoolTimeOption idle;
    idle.Value = 0;
    // Puts something in the list for OnReturn to clear; without it the check for emptiness would
    // pass on a list that was empty from the start.
    list.AddOption(idle);
    list.OnReturn();
    EXPECT_TRUE(list.GetOptions().empty());
}

}  // namespace
