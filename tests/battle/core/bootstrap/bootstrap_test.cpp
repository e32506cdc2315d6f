/*
 * Checks the world that the battle bootstrap builds: which systems it holds and in what order, how
 * that order follows from the type registry, what the random state is with and without a seed, and
 * that the cache system points at the world's own systems. One test also looks at the world from
 * inside the WorldInitialize message, through a subscriber on the global dispatcher, because what
 * is ready at that moment can no longer be told once Create has returned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/systems/ai_system.h"
#include "battle/core/systems/game_system.h"
#include "battle/core/systems/loading_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/monster_trigger_system.h"
#include "battle/core/systems/wave_system.h"
#include "battle/core/world/system_cache.h"
#include "data/reflection/poly_type_definitions.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "foundation/type_name.h"

namespace {

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::EventDisp::EventHandlerList;
using QARVO::EventDisp::EventSubscriber;
using QARVO::EventDisp::WorldInitializeParam;
using namespace QARVO::Play::GSystem;

// Keeps what follows the last colon of the system's dynamic type name. A name without a colon
// comes back whole, since npos + 1 wraps round to 0.
std::string ShortName(const BaseSystem& system) {
    const std::string full = QARVO::TypeName(typeid(system));
    return full.substr(full.rfind(':') + 1);
}

std::vector<std::string> CreationOrder(const ManualSystemGroup& world) {
    std::vector<std::string> names;
    for (const auto& system : world.Systems()) names.push_back(ShortName(*system));
    return names;
}

// The creation order of the battle world, as the game's rules give it.
const std::vector<std::string> kCreationOrder{
    "CharacterTriggerSystem", "ActionSystem", "AISystem", "AliveSystem", "AnimationSystem", "BuffSystem", "EventSystem",
    "InvincibleSystem", "LifeTimeSystem", "MoveSystem", "OwnerSystem", "SkillSystem", "StatusSystem", "TriggerSystem",
    "OptionSystem", "AreaTriggerSystem", "AreaAttackSystem", "AttackSystem", "ProjectileAttackSystem",
    "CharacterAttackSystem", "DamageSystem", "ActorSystem", "AreaSystem", "EntitySystem", "FeverSystem", "GameOverSystem",
    "GameSystem", "GeneratorSystem", "HpRatioSystem", "LoadingSystem", "ManagerCacheSystem", "MapSystem",
    "MonsterTriggerSystem", "PlayResultSystem", "ProjectileSystem", "ProjectileTriggerSystem", "PushSystem", "RicochetSystem",
    "SerialSystem", "SummonSystem", "TeamSystem", "TrapSystem", "WaveSystem"};

TEST(Bootstrap, TheWorldHoldsTheFortyThreeSystemsInCreationOrder) {
    const auto world = Bootstrap().Create();
    EXPECT_EQ(CreationOrder(*world), kCreationOrder);
    // Counting from 0, entry 29 of the list is LoadingSystem; the lookup by type must return that
    // very object and not a second instance.
    EXPECT_EQ(world->Systems()[29].get(), &world->GetSystem<LoadingSystem>());
    // As many types as there are names in the list, so no two systems share an entry.
    EXPECT_EQ(world->SystemsByType().size(), 43u);
    std::vector<std::string> fixedStep;
    for (const auto& system : world->Systems()) {
        if (system->FixedUpdate()) fixedStep.push_back(ShortName(*system));
    }
    // The loop walks the systems in creation order, so the four names must stand in that order
    // too.
    EXPECT_EQ(fixedStep, (std::vector<std::string>{"ActionSystem", "AISystem", "MoveSystem", "WaveSystem"}));
}

TEST(Bootstrap, TheOrderIsTheComponentManagersThenTheOtherSystemsOfTheTypeRegistry) {
    const PolyTypeDefinitions registry;
    std::vector<std::string> expected;
    for (const auto& type : registry.At(PolyTypeDefinitions::IComponentManager).DerivedTypes()) expected.push_back(type.Name);
    // A copy, because expected goes on growing in the loop below while the search must look at the
    // component managers alone.
    const std::vector<std::string> managers = expected;
    for (const auto& type : registry.At(PolyTypeDefinitions::BaseSystem).DerivedTypes()) {
        // A type found in both families keeps its earlier place among the managers and is expected
        // only once.
        if (std::find(managers.begin(), managers.end(), type.Name) == managers.end()) expected.push_back(type.Name);
    }
    EXPECT_EQ(CreationOrder(*Bootstrap().Create()), expected);
}

// Looks at the world it is told about, as the HUD panels do.
class WorldWatcher : public EventSubscriber {
public:
    const EventHandlerList& Handlers() const override {
        static const EventHandlerList handlers = EventHandlerList().On(EventDpType::WorldInitialize, &WorldWatcher::OnWorld);
        return handlers;
    }
    void OnWorld(std::shared_ptr<WorldInitializeParam> param) {
        announced = param->Group;
        // Reads the cache while the message is being delivered and keeps the answer, so the test
        // can tell later whether the systems were already there.
        const auto& cache = param->Group->GetSystem<ManagerCacheSystem>();
        cacheFilled = cache.GameSystem() == &param->Group->GetSystem<GameSystem>() && cache.WaveSystem() != nullptr &&
                      cache.FeverSystem() != nullptr;
        cacheVisibleOutside = SystemCache::Available();
    }

    // Each default is the value that fails the test, so a message that never arrives cannot pass
    // unnoticed.
    ManualSystemGroup* announced = nullptr;
    bool cacheFilled = false;
    bool cacheVisibleOutside = true;
};

TEST(Bootstrap, TheWorldIsAnnouncedOnceEverySystemIsCreatedAndReady) {
    WorldWatcher watcher;
    // The watcher listens only while the world is created. It is a local object, so it must leave
    // the dispatcher before the test ends.
    EventDispatcher::Instance().Register(watcher);
    const auto world = Bootstrap().SetRandomSeed(7).SetScene("Arena").Create();
    EventDispatcher::Instance().Unregister(watcher);

    EXPECT_EQ(watcher.announced, world.get());
    EXPECT_TRUE(watcher.cacheFilled);
    EXPECT_FALSE(watcher.cacheVisibleOutside) << "the bootstrap does not publish the world; the battle context does";
    EXPECT_EQ(world->Scene(), std::optional<std::string>("Arena"));
    EXPECT_EQ(world->TurnCount(), 0);
}

TEST(Bootstrap, TheSeedDecidesTheRandomStateAndNoSeedLeavesTheWorldUnseeded) {
    // The expected state comes from a bare group seeded alike. The match also shows that creating
    // the systems leaves the random sequence where the seed put it.
    ManualSystemGroup seeded;
    seeded.SetRandom(7);
    EXPECT_EQ(Bootstrap().SetRandomSeed(7).Create()->CurrentRandomState(), seeded.CurrentRandomState());
    EXPECT_EQ(Bootstrap().SetRandomSeed(std::nullopt).Create()->CurrentRandomState(), 0u);
}

TEST(Bootstrap, TheCacheHoldsTheWorldsOwnSystems) {
    const auto world = Bootstrap().Create();
    const auto& cache = world->GetSystem<ManagerCacheSystem>();
    EXPECT_EQ(cache.MonsterTriggerSystem(), &world->GetSystem<MonsterTriggerSystem>());
    // Entry 2 of the creation order is AISystem; a change to that order has to be followed here
    // and at entry 29 above.
    EXPECT_EQ(cache.AISystem(), world->Systems()[2].get());
}

}  // namespace
