/*
 * Checks how component tables are filled, changed and emptied in a world made by Bootstrap. Each
 * test gives a hand-built actor a serial with Set, then either asks one system for a component or
 * lets the monster archetype add its whole list. Results are read back through the systems' own
 * lookups, by serial or by entity.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/animation_component.h"
#include "battle/core/entities/entity_component_lists.h"
#include "battle/core/presentation/animation_controller.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/animation_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/support/test_actor.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::GSystem::ArcheType;
using QARVO::Play::GSystem::Bootstrap;
using QARVO::Play::GSystem::ManagerCacheSystem;

// A driver that ignores stun changes and counts its Init calls, so a test can tell one
// initialisation from none or several.
class StunnableController : public AnimationController {
public:
    void Init() override { ++inits; }
    void SetStun(bool) override {}
    int inits = 0;
};

class ComponentSystems : public ::testing::Test {
protected:
    // The serial comes first because lookups go by it: GetComponent(7) has to find what was added
    // for this actor.
    void Join(TestActor& actor) {
        actor.Set({7, "test_actor", 0, 1});
        monster.AddComponents(actor);
    }

    // Order matters here: cache refers into world and monster is built from cache, so each member
    // needs the ones above it to exist already.
    platform::GameLoop loop;
    std::unique_ptr<QARVO::Play::GSystem::ManualSystemGroup> world = Bootstrap().Create();
    ManagerCacheSystem& cache = world->GetSystem<ManagerCacheSystem>();
    ArcheType monster = EntityComponentLists::CreateArcheType(cache, EntityComponentLists::Monster());
};

TEST_F(ComponentSystems, TheStatTableIsFilledByItsEntityAsItIsAdded) {
    TestActor actor(ActorType::Monster, {{StatusType::MaxHp, 80}, {StatusType::Armor, 3}});
    actor.Set({7, "test_actor", 0, 1});
    StatusComponent& table = cache.StatusSystem()->AddComponent(actor);
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::MaxHp), 80);
    EXPECT_EQ(table.GetInt(StatusType::Armor), 3);
    EXPECT_EQ(cache.StatusSystem()->GetComponent(7), &table);
}

TEST_F(ComponentSystems, ApplyStatusChangesTheStatsAnEntityHasAndSkipsTheOthers) {
    TestActor actor(ActorType::Monster, {{StatusType::MaxHp, 80}, {StatusType::Armor, 3}});
    Join(actor);
    // MaxHp goes from 80 to 100 and Armor from 3 to 2. The actor was built without CriticalRegist,
    // so its delta must create no entry.
    cache.StatusSystem()->ApplyStatus(actor, std::vector<StatusDelta>{{StatusType::MaxHp, StatusModifyType::Add, 20},
                                                                        {StatusType::Armor, StatusModifyType::Minus, 1},
                                                                        {StatusType::CriticalRegist, StatusModifyType::Add, 1}});
    const StatusComponent& table = *cache.StatusSystem()->GetComponent(actor);
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::MaxHp), 100);
    EXPECT_EQ(table.GetInt(StatusType::Armor), 2);
    EXPECT_FALSE(table.Exist(StatusType::CriticalRegist));
    EXPECT_FLOAT_EQ(cache.AliveSystem()->GetComponent(actor)->MaxHp, 100) << "hit points follow the change";
}

TEST_F(ComponentSystems, AnActorsAnimationComponentIsBoundToItAndInitialisesItsDriver) {
    platform::SceneObject& object = platform::SceneObject::Create("actor");
    auto& driver = object.AddComponent<StunnableController>();
    TestActor actor(ActorType::Monster, {{StatusType::MaxHp, 80}});
    actor.Set({7, "test_actor", 0, 1});
    // The actor already holds the scene object with the driver on it when the archetype adds the
    // components.
    actor.SetRuntixObject(&object);
    monster.AddComponents(actor);
    const AnimationComponent* animation = cache.AnimationSystem()->GetComponent(actor);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->Actor(), &actor);
    EXPECT_FALSE(animation->IsStun());
    EXPECT_EQ(driver.inits, 1);
    // The table gives null for the actor from here on, so the pointer fetched above is not used
    // again.
    monster.RemoveComponents(actor);
    EXPECT_EQ(cache.AnimationSystem()->GetComponent(actor), nullptr);
}

}  // namespace
