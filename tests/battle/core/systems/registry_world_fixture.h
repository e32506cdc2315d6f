/*
 * Builds a battle world for tests without real assets, in which loading takes a counted number of
 * frames. SetUp registers the records, loads them, creates the world and then hands it the map and
 * the template source. The spawn helpers put a request to the SummonSystem and run the game loop
 * until the load and the steps after it are through. EntityEventLog can be created beside the
 * world to record which announcements the global dispatcher sends.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/support/battle_records_fixture.h"
#include "battle/support/map_fixtures.h"
#include "battle/support/walker_fixture.h"
#include "data/battle_records/areas/area_info.h"
#include "data/battle_records/generators/generator_info.h"
#include "data/battle_records/maps/map_data.h"
#include "data/battle_records/projectiles/projectile_info.h"
#include "foundation/coroutine_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/enum_reflection.h"
#include "platform/scene/game_loop.h"

// Actor templates that complete their load a fixed number of frames after the request, as a headless
// run does; a key listed in `missing` completes with none.
class FrameCountedTemplates : public QARVO::Play::GSystem::IActorTemplateSource {
public:
    // The spawn wait of the fixture is derived from this, so changing it keeps both in step.
    static constexpr int32_t kLoadFrames = 2;

    // Builds the smallest actor the tests need: a root with rigid body and controller, and two
    // children for the model and the body collider.
    class Template : public QARVO::Play::GSystem::IActorTemplate {
    public:
        explicit Template(bool character) : character_(character) {}
        // Every call adds a new child to the parent and the template itself stays unchanged, so
        // one loaded template can serve many spawns.
        platform::SceneObject& Instantiate(platform::SceneObject& parent) const override {
            platform::SceneObject& object = parent.CreateChild("actor");
            object.AddComponent<platform::Rigidbody2D>();
            platform::SceneObject& model = object.CreateChild("model");
            auto& collider = object.CreateChild("body").AddComponent<platform::Collider2D>();
            collider.SetCircle(0.3f);
            // The two branches differ only in the controller type. Both have to connect model and
            // body, since the controller is given its parts here and does not search for them.
            if (character_) {
                auto& controller = object.AddComponent<TestWalkerController<CharacterController>>();
                controller.model = &model.GetTransform();
                controller.body = &collider;
            } else {
                auto& controller = object.AddComponent<TestWalkerController<MonsterController>>();
                controller.model = &model.GetTransform();
                controller.body = &collider;
            }
            return object;
        }

    private:
        bool character_;
    };

    // Returns a pending task at once; the task completes on the second call of the frame action
    // below.
    platform::Task<std::shared_ptr<const QARVO::Play::GSystem::IActorTemplate>> Load(QARVO::Asset::LabelType label,
                                                                                      std::string key) override {
        // Every request is noted, also one for a missing key.
        requests.push_back(key);
        using Result = std::shared_ptr<const QARVO::Play::GSystem::IActorTemplate>;
        auto completion = std::make_shared<platform::TaskCompletionSource<Result>>();
        Result result;
        // The result stays a null pointer for a missing key, so the load completes normally but
        // with nothing. The set is read now, so a key added to it after the request no longer
        // affects this load.
        if (!missing.contains(key)) result = std::make_shared<Template>(label == QARVO::Asset::LabelType::character);
        // The count is shared on the heap because the lambda captures by value: its own copy of a
        // plain integer could not be changed and would not be shared between copies of the lambda.
        auto frames = std::make_shared<int32_t>(0);
        CoroutineManager::StartWaitNullAction(
            [completion, result, frames] {
                // Testing for equality sets the result once only: the first call brings the count
                // to 1, the second to 2, and a later call would no longer match.
                if (++*frames == kLoadFrames) completion->SetResult(result);
            },
            kLoadFrames);
        return completion->GetTask();
    }

    std::set<std::string> missing;
    std::vector<std::string> requests;
};

// Takes down the battle's announcements about entities, by event name.
class EntityEventLog : public QARVO::EventDisp::EventSubscriber {
public:
    // The dispatcher is given this very object, so the log has to stay where it is until the
    // destructor takes it out again. Events sent before its construction are not recorded.
    EntityEventLog() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~EntityEventLog() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using QARVO::EventDisp::EventDpType;
        // The list is built on the first call and then shared by all logs. For that reason a
        // handler captures only the event type and receives the log to write to as an argument.
        static const QARVO::EventDisp::EventHandlerList handlers = [] {
            QARVO::EventDisp::EventHandlerList list;
            for (EventDpType type : {EventDpType::ActorSpawn, EventDpType::AddBoss, EventDpType::ActorRemove, EventDpType::AreaCreated,
                                     EventDpType::AreaDestroy, EventDpType::ProjectileCreated, EventDpType::ProjectileDestroy,
                                     EventDpType::GeneratorCreated, EventDpType::GeneratorDestroy, EventDpType::TrapSpawn,
                                     EventDpType::TrapDestroy}) {
                list.On(type, [type](EntityEventLog& self, std::shared_ptr<QARVO::EventDisp::EventParamType>) {
                    self.names.push_back(platform::EnumToString(type));
                });
            }
            return list;
        }();
        return handlers;
    }

    // Compares whole names. A misspelt name, or an event not in the list above, gives 0 and no
    // error.
    int Count(const std::string& name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }

    std::vector<std::string> names;
};

// A battle world on the ten-tile loop with three characters, a monster, a boss and a raid monster,
// a circle and a box area, a projectile and an area generator, whose actor templates load in two
// frames.
class RegistryWorldTest : public BattleRecordsTest {
protected:
    // Frames from a spawn request to its announcement: the template's load, then one frame for each
    // step of the spawn that waited on it.
    static constexpr int kSpawnFrames = FrameCountedTemplates::kLoadFrames + 6;

    // A derived fixture that overrides this must call it before touching world or cache.
    void SetUp() override {
        BattleRecordsTest::SetUp();
        for (const char* id : {"c_a", "c_b", "c_c"}) {
            Add("CharacterInfo", {{"Id", id}, {"MoveInfo", {{"MoveSpeed", 3}, {"EndRaceCount", 5}, {"CanPush", true}}}});
        }
        const nlohmann::ordered_json move{{"MoveSpeed", 2}, {"EndRaceCount", 5}, {"CanPush", true}};
        Add("MonsterInfo", {{"Id", "m_a"}, {"MaxHp", 10}, {"Scale", 1.5}, {"MoveInfo", move}});
        Add("MonsterInfo", {{"Id", "m_boss"}, {"MaxHp", 100}, {"Type", 3}, {"MoveInfo", move}});
        Add("MonsterInfo", {{"Id", "m_raid"}, {"MaxHp", 100}, {"Type", 4}, {"MoveInfo", move}});
        AddArea("area_c", ColliderShapeType::Circle, true);
        AddArea("area_b", ColliderShapeType::Box, false);
        ProjectileInfo projectile;
        projectile.Id = "pj_a";
        projectile.ColliderRadius = 0.25f;
        projectile.IsRemoveWhenOwnerDead = true;
        AddObject<ProjectileInfo>("ProjectileDataInfo", "pj_a", "ProjectileJson", projectile);
        OnceAreaInfo generator;
        generator.Id = "gen_a";
        // The object is a OnceAreaInfo but is added under its base type GeneratorInfo, the type
        // named in the template argument.
        AddObject<GeneratorInfo>("GeneratorDataInfo", "gen_a", "GeneratorJson", generator);
        // All records have been added by now, and the world is created only after they are loaded.
        Load();
        // The fixed seed makes random draws repeat from run to run.
        world = QARVO::Play::GSystem::Bootstrap().SetRandomSeed(7).Create();
        cache = &world->GetSystem<QARVO::Play::GSystem::ManagerCacheSystem>();
        map = MapFixtures::Looping();
        cache->MapSystem()->SetData(&map);
        templates = std::make_shared<FrameCountedTemplates>();
        // The fixture keeps its own share of the source, so a test can still fill missing or read
        // requests after this.
        cache->SummonSystem()->SetTemplateSource(templates);
    }

    // Radius and box size are both set whatever the shape, so one helper serves circles and boxes.
    void AddArea(const std::string& id, ColliderShapeType shape, bool removeWithOwner) {
        AreaInfo area;
        area.Id = id;
        area.LifeTime = 1;
        area.ShapeType = shape;
        area.ColliderRadius = 2;
        area.BoxSize = {2, 1};
        area.IsRemoveWhenOwnerDead = removeWithOwner;
        AddObject<AreaInfo>("AreaDataInfo", id, "AreaJson", area);
    }

    // Running the loop is what completes template loads and moves a waiting spawn forward.
    static void Frames(int count) { platform::GameLoop::Current().RunFrames(count, 1.0 / 60); }

    // Spawns a party character at a spawn position and waits for the load; its serial.
    int32_t SpawnCharacter(const std::string& id, SpawnPosType position) {
        // Nothing has been spawned when this returns; the task finishes during the frames run
        // next, 2 for the load and 6 for the steps after it.
        platform::Task<int32_t> spawn = cache->SummonSystem()->ReserveSpawn(id, TeamType::Gorix, position, SummonReasonType::Stage, 1, 1, -1);
        Frames(kSpawnFrames);
        EXPECT_TRUE(spawn.IsCompletedSuccessfully());
        // The result is read only from a task that succeeded. Otherwise the failed expectation
        // above is recorded and 0 is returned, a serial that is not issued because counting starts
        // at 1.
        return spawn.IsCompletedSuccessfully() ? spawn.Result() : 0;
    }
    // The result of the wave request is not used; the monster is taken as the last entry of the
    // monster table once the frames have run, or null if the table is empty.
    ActorEntity* SpawnMonster(const std::string& id, SpawnPosType position = SpawnPosType::Zero) {
        cache->SummonSystem()->ReserveSpawnWave(id, TeamType::Monster, position, SummonReasonType::Wave, 1, 1, 1, 1, 1, false, -1);
        Frames(kSpawnFrames);
        const auto& monsters = cache->ActorSystem()->AllMonsters();
        return monsters.Empty() ? nullptr : (monsters.end() - 1)->second;
    }

    // Declared before world so that it is destroyed after it, because the MapSystem is given its
    // address.
    MapData map;
    std::unique_ptr<QARVO::Play::GSystem::ManualSystemGroup> world;
    // Points into world and is valid only as long as world lives.
    QARVO::Play::GSystem::ManagerCacheSystem* cache = nullptr;
    std::shared_ptr<FrameCountedTemplates> templates;
};
