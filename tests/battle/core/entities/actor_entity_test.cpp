/*
 * Checks what an actor takes from its record and its scene object, and what it gives up when
 * returned to the pool. Set stores the identity and looks the id up among the records of the
 * actor's own kind. Attaching the scene object afterwards names it from that identity and picks up
 * the animation controller. The last tests read the model's rotation through the actor's
 * controller.
 */
#include <gtest/gtest.h>

#include "battle/core/entities/actor_entity.h"
#include "battle/core/presentation/animation_controller.h"
#include "battle/support/battle_records_fixture.h"
#include "battle/support/test_actor.h"
#include "data/battle_records/moves/move_info.h"
#include "platform/scene/scene_object.h"

namespace {

// Counts what the actor's animation system asks of it.
class CountingAnimationController : public AnimationController {
public:
    void Init() override { ++inits; }
    void SetStun(bool) override {}
    int inits = 0;
};

class ActorEntityTest : public BattleRecordsTest {
protected:
    void SetUp() override {
        BattleRecordsTest::SetUp();
        // Each id exists for one kind only, so a lookup in the wrong kind's records finds nothing.
        Add("CharacterInfo", {{"Id", "chara_a"}, {"MoveInfo", {{"MoveSpeed", 1.5}}}});
        Add("MonsterInfo", {{"Id", "mon_a"}});
        Load();
    }

    platform::GameLoop loop;
};

TEST_F(ActorEntityTest, SetFindsTheRecordOfItsKindAndTheObjectIsNamedAfterTheActor) {
    platform::SceneObject& object = platform::SceneObject::Create("pooled");
    auto& animation = object.AddComponent<CountingAnimationController>();
    TestActor character(ActorType::Character, {});
    // Turned on beforehand to show that Set clears what an earlier use of the actor left behind.
    character.SetStopMove(true);
    character.Set({12, "chara_a", 3, 7});
    EXPECT_EQ(character.Serial(), 12);
    EXPECT_EQ(character.Level, 7);
    ASSERT_NE(character.ActorInfo, nullptr);
    EXPECT_FLOAT_EQ(character.GetMoveInfo()->MoveSpeed, 1.5f);
    EXPECT_FALSE(character.IsStopMove);
    // Comes after Set, because the name is built from the kind, id and serial, and after the
    // controller was added, because the actor finds it on the object.
    character.SetRuntixObject(&object);
    EXPECT_EQ(object.Name(), "[Character]:chara_a:12");
    EXPECT_EQ(character.AnimationController, &animation);
    EXPECT_EQ(character.GetTransform(), &object.GetTransform());
}

struct RecordCase {
    ActorType type;
    const char* id;
    const char* name;
};

class RecordLookup : public ActorEntityTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordLookup, TheNameShowsTheRecordsDataTypeOrEmptyBracketsWithoutOne) {
    platform::SceneObject& object = platform::SceneObject::Create("pooled");
    TestActor actor(GetParam().type, {});
    actor.Set({3, GetParam().id, 0, 1});
    actor.SetRuntixObject(&object);
    EXPECT_EQ(object.Name(), GetParam().name);
    // Move info is missing exactly when the record is; the monster record gives no move values and
    // still returns one.
    EXPECT_EQ(actor.GetMoveInfo() == nullptr, actor.ActorInfo == nullptr);
}

// The second case uses an id that exists, but only for characters. An actor of undefined kind has
// no records to search, so even a known id gives empty brackets.
INSTANTIATE_TEST_SUITE_P(Cases, RecordLookup,
                         ::testing::Values(RecordCase{ActorType::Monster, "mon_a", "[Monster]:mon_a:3"},
                                           RecordCase{ActorType::Monster, "chara_a", "[]:chara_a:3"},
                                           RecordCase{ActorType::Character, "missing", "[]:missing:3"},
                                           RecordCase{ActorType::Undefined, "mon_a", "[]:mon_a:3"}));

TEST_F(ActorEntityTest, AReturnedActorIsEmptyAndNotValid) {
    platform::SceneObject& object = platform::SceneObject::Create("pooled");
    object.AddComponent<CountingAnimationController>();
    TestActor monster(ActorType::Monster, {});
    monster.Set({5, "mon_a", 0, 9});
    monster.SetRuntixObject(&object);
    // This and the next two lines set values unlike the defaults, so that the return has something
    // to reset.
    monster.IsValid = true;
    monster.ScaleMultiplier = 2;
    monster.SetStopMove(true);
    monster.OnReturn();
    EXPECT_EQ(monster.Serial(), 0);
    EXPECT_EQ(monster.Id, "");
    EXPECT_EQ(monster.Level, 0);
    // The multiplier's neutral value is 1; a zero left here would shrink the next actor to
    // nothing.
    EXPECT_EQ(monster.ScaleMultiplier, 1);
    EXPECT_EQ(monster.RuntixObject(), nullptr);
    EXPECT_EQ(monster.ActorInfo, nullptr);
    EXPECT_EQ(monster.AnimationController, nullptr);
    EXPECT_FALSE(monster.IsValid);
    EXPECT_FALSE(monster.IsStopMove);
}

struct AngleCase {
    float rotation;
    int32_t angle;
};

class ModelAngle : public ActorEntityTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(ModelAngle, IsTheModelsTurnInWholeDegreesFromZeroTo360) {
    platform::SceneObject& model = platform::SceneObject::Create("model");
    TestActorController& controller = platform::SceneObject::Create("actor").AddComponent<TestActorController>();
    controller.model = &model.GetTransform();
    TestActor monster(ActorType::Monster, {});
    // The actor reaches its model through the controller, so the angle is the model's rotation and
    // not that of the actor's own object.
    monster.controller = &controller;
    model.GetTransform().SetLocalRotation(GetParam().rotation);
    EXPECT_EQ(monster.ModelTrans(), &model.GetTransform());
    EXPECT_EQ(monster.Angle(), GetParam().angle);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelAngle,
                         ::testing::Values(AngleCase{-90, 270}, AngleCase{45.9f, 45}, AngleCase{360, 0}, AngleCase{725, 5},
                                           AngleCase{-0.5f, 359}));

}  // namespace
