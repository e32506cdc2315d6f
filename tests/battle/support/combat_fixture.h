/*
 * Builds a small battle world that the game loop drives, so that tests can spawn actors, areas and
 * projectiles and watch the blows between them. SetUp fills the record store, creates the world
 * and hands it to a ticker component; from then on Frames moves the loop, which calls the ticker,
 * which passes play-time deltas to the world's systems. Actor objects come from templates built in
 * code, while areas and projectiles take their templates through one shared applier. Play time is
 * stopped while an actor spawns and started again afterwards. The event log stands apart from the
 * fixture: it listens from its construction to its destruction and writes one text line per event.
 */
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/spawn/spawn_systems.h"
#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/projectile_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/support/battle_records_fixture.h"
#include "battle/support/map_fixtures.h"
#include "battle/support/walker_fixture.h"
#include "data/battle_records/areas/area_info.h"
#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/maps/map_data.h"
#include "data/battle_records/projectiles/projectile_data.h"
#include "data/battle_records/projectiles/projectile_info.h"
#include "data/battle_records/templates/area_template.h"
#include "data/battle_records/templates/projectile_template.h"
#include "foundation/coroutine_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "platform/async/task_completion_source.h"
#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"

// Ticks a battle world from the game loop as the battle context does: the frame systems with the
// play-time frame delta, the fixed-step systems before each physics step.
class WorldTicker : public platform::Component {
public:
    // Not owned. While it is null both callbacks do nothing, so the component may sit in the scene
    // without a world.
    QARVO::Play::GSystem::ManualSystemGroup* world = nullptr;
    void Update() override {
        if (world != nullptr) world->Update(PlayTimeInfo::DeltaTime());
    }
    void FixedUpdate() override {
        if (world != nullptr) world->FixedUpdate(PlayTimeInfo::FixedDeltaTime(), 1);
    }
};

// Actor templates whose objects load at once: a character with its body collider and trigger bridge
// on a child and a smaller centre collider, a monster with its body collider on its own object, where
// the monster's trigger bridge goes.
class CombatTemplates : public QARVO::Play::GSystem::IActorTemplateSource {
public:
    class Template : public QARVO::Play::GSystem::IActorTemplate {
    public:
        explicit Template(bool character) : character_(character) {}
        platform::SceneObject& Instantiate(platform::SceneObject& parent) const override {
            platform::SceneObject& object = parent.CreateChild("actor");
            object.AddComponent<platform::Rigidbody2D>();
            platform::SceneObject& model = object.CreateChild("model");
            if (character_) {
                auto& body = object.CreateChild("body").AddComponent<platform::Collider2D>();
                body.SetCircle(0.3f);
                auto& center = object.CreateChild("center").AddComponent<platform::Collider2D>();
                center.SetCircle(0.1f);
                auto& controller = object.AddComponent<TestWalkerController<CharacterController>>();
                controller.model = &model.GetTransform();
                controller.body = &body;
                controller.center = &center;
            } else {
                auto& body = object.AddComponent<platform::Collider2D>();
                body.SetCircle(0.3f);
                // A monster's controller is given no centre collider, so CenterCollider returns
                // null for it.
                auto& controller = object.AddComponent<TestWalkerController<MonsterController>>();
                controller.model = &model.GetTransform();
                controller.body = &body;
            }
            return object;
        }

    private:
        bool character_;
    };

    // The result is set before the task is handed out, so the caller gets a task that is already
    // complete. The key is ignored: the label alone decides, and every label other than
    // `character` yields the monster layout.
    platform::Task<std::shared_ptr<const QARVO::Play::GSystem::IActorTemplate>> Load(QARVO::Asset::LabelType label,
                                                                                      std::string /*key*/) override {
        using Result = std::shared_ptr<const QARVO::Play::GSystem::IActorTemplate>;
        platform::TaskCompletionSource<Result> completion;
        completion.SetResult(std::make_shared<Template>(label == QARVO::Asset::LabelType::character));
        return completion.GetTask();
    }
};

// Applies the template to the area or projectile made for it, as the spawning actions do.
class TemplateApplier : public QARVO::Play::Action::IAreaSpawner, public QARVO::Play::Action::IProjectileSpawner {
public:
    void Apply(QARVO::Play::Action::Utility::ISpawnCache&, AreaEntity& area, const QARVO::Play::Action::Property::AreaTemplate& areaTemplate) override {
        area.ApplyTemplate(areaTemplate);
    }
    void Apply(QARVO::Play::Action::Utility::ISpawnCache&, ProjectileEntity& projectile) override {
        // With no template set the projectile is left as it was created.
        if (projectileTemplate != nullptr) projectile.ApplyTemplate(*projectileTemplate);
    }
    // Only an address: the template it names must still exist when Apply runs. CreateProjectile
    // overwrites it on each call.
    const QARVO::Play::Action::Property::ProjectileTemplate* projectileTemplate = nullptr;
};

// Takes down what the battle announces about blows and deaths, each line headed by the number of
// frames since the log began.
class CombatEventLog : public QARVO::EventDisp::EventSubscriber {
public:
    CombatEventLog() : start_(platform::GameLoop::Current().GetClock().FrameCount()) {
        // The dispatcher outlives a single test and is given this very object, so the destructor
        // has to withdraw it before the object goes away.
        QARVO::EventDisp::EventDispatcher::Instance().Register(*this);
    }
    ~CombatEventLog() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using QARVO::EventDisp::EventDpType;
        // Built on the first call and shared by every log, which works because the entries are
        // member function pointers and name no particular object.
        static const QARVO::EventDisp::EventHandlerList handlers =
            QARVO::EventDisp::EventHandlerList()
                .On(EventDpType::GotDamage, &CombatEventLog::OnGotDamage)
                .On(EventDpType::TryActorDead, &CombatEventLog::OnTryActorDead)
                .On(EventDpType::ActorDead, &CombatEventLog::OnActorDead)
                .On(EventDpType::ActorRemove, &CombatEventLog::OnActorRemove);
        return handlers;
    }

    void OnGotDamage(const std::shared_ptr<QARVO::EventDisp::GotDamageParam>& param) {
        char line[160];
        // The hp is what the defender's component holds at the moment the event arrives. snprintf
        // stops at the buffer's size, so a very long id shortens the line instead of overrunning
        // it.
        std::snprintf(line, sizeof line, "%s damage=%.3f superArmor=%.0f attribute=%d hp=%.3f", param->Defender->Id.c_str(), param->Damage,
                      param->SuperArmorDamage, static_cast<int>(param->AttackAttribute), param->DefenderComponent->Hp);
        Note("GotDamage", line);
    }
    void OnTryActorDead(const std::shared_ptr<QARVO::EventDisp::OnActorDeadParam>& param) { NoteDeath("TryActorDead", *param); }
    void OnActorDead(const std::shared_ptr<QARVO::EventDisp::OnActorDeadParam>& param) { NoteDeath("ActorDead", *param); }
    void OnActorRemove(const std::shared_ptr<QARVO::EventDisp::OnActorParam>& param) { Note("ActorRemove", param->ActorEntity->Id); }

    // Counts lines by event name. The space on each side makes the match exact: "0012 TryActorDead
    // grunt ..." counts for TryActorDead but not for ActorDead, because there the letter y stands
    // before the name instead of a space. Changing the line layout in Note would break this
    // search.
    int Count(const std::string& name) const {
        int count = 0;
        for (const std::string& line : lines) count += line.find(" " + name + " ") != std::string::npos ? 1 : 0;
        return count;
    }
    std::string Text() const {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }

    std::vector<std::string> lines;

private:
    // Both death events share this form, so their lines for one actor differ in the event name
    // and, if it changes, the reason.
    void NoteDeath(const char* name, const QARVO::EventDisp::OnActorDeadParam& param) {
        Note(name, param.ActorEntity->Id + " reason=" + platform::EnumToString(param.Reason));
    }
    void Note(const char* name, const std::string& text) { lines.push_back(Frame() + " " + name + " " + text); }

public:
    // Frames are counted from the log's construction, not from the start of the loop: a log made
    // at frame 120 heads an event at frame 132 with "0012". Numbers above 9999 simply take more
    // digits.
    std::string Frame() const {
        char frame[32];
        std::snprintf(frame, sizeof frame, "%04lld", static_cast<long long>(platform::GameLoop::Current().GetClock().FrameCount() - start_));
        return frame;
    }

private:
    int64_t start_;
};

// A battle world on the ten-tile line with a character record "duelist" (100 hp, attack 10, attack
// speed 2, walking at 3) and a monster record "grunt" (30 hp, walking at 2, held back by characters),
// whose actors spawn at once and whose world the game loop ticks while play time runs.
class CombatWorldTest : public BattleRecordsTest {
protected:
    // The order matters: all records are added before Load, and the world is created once the
    // store is filled. A derived fixture therefore adds its own records through AddRecords and not
    // after this method has returned.
    void SetUp() override {
        BattleRecordsTest::SetUp();
        platform::PhysicsLayers& layers = platform::GameLoop::Current().GetPhysics().Layers();
        layers.SetName(8, "Character");
        layers.SetName(9, "Monster");
        Add("CharacterInfo", {{"Id", "duelist"}, {"Hp", 100}, {"Damage", 10}, {"AttackSpeed", 2}, {"MoveInfo", {{"MoveSpeed", 3}, {"EndRaceCount", 9}}}});
        Add("MonsterInfo", {{"Id", "grunt"}, {"MaxHp", 30}, {"MoveType", 0}, {"MoveInfo", {{"MoveSpeed", 2}, {"EndRaceCount", 9}}}});
        AreaInfo area;
        area.Id = "zone";
        area.LifeTime = 30;
        area.ShapeType = ColliderShapeType::Circle;
        area.ColliderRadius = 1;
        AddObject<AreaInfo>("AreaDataInfo", "zone", "AreaJson", area);
        // The same object is used again, so "flash" is also a circle of radius 1 and differs from
        // "zone" only in id and lifetime.
        area.Id = "flash";
        area.LifeTime = 0.5f;
        AddObject<AreaInfo>("AreaDataInfo", "flash", "AreaJson", area);
        ProjectileInfo projectile;
        projectile.Id = "shot";
        projectile.ColliderRadius = 0.25f;
        AddObject<ProjectileInfo>("ProjectileDataInfo", "shot", "ProjectileJson", projectile);
        AddRecords();
        Load();
        // A fixed seed makes the world's random draws repeat from run to run.
        world = QARVO::Play::GSystem::Bootstrap().SetRandomSeed(7).Create();
        cache = &world->GetSystem<QARVO::Play::GSystem::ManagerCacheSystem>();
        map = MapFixtures::BackAndForth();
        cache->MapSystem()->SetData(&map);
        // Has to be in place before the first spawn, since the summon system gets the actors'
        // objects from this source.
        cache->SummonSystem()->SetTemplateSource(std::make_shared<CombatTemplates>());
        platform::SceneObject& driver = platform::SceneObject::Create("world ticker");
        ticker = &driver.AddComponent<WorldTicker>();
        ticker->world = world.get();
        PlayTimeInfo::Play();
    }
    void TearDown() override {
        // The ticker lets go of the world first, so a frame run after this point no longer reaches
        // it; the world itself is destroyed with the fixture.
        ticker->world = nullptr;
        PlayTimeInfo::Stop();
    }
    // More records of a test, added before the store loads.
    virtual void AddRecords() {}

    // Frames(30) advances the loop by half a second, which is the whole lifetime of a "flash"
    // area, provided that play time is running.
    static void Frames(int count) { platform::GameLoop::Current().RunFrames(count, 1.0 / 60); }

    // Reserves the spawn, runs frames until its task ends and looks the character up by the serial
    // the task returns. A task that failed, or is still pending when the wait gives up, yields
    // null, and its result is not read.
    CharacterEntity* SpawnCharacter(const std::string& id, SpawnPosType position) {
        platform::Task<int32_t> spawn = cache->SummonSystem()->ReserveSpawn(id, TeamType::Gorix, position, SummonReasonType::Stage, 1, 1, -1);
        SettleSpawn([&] { return spawn.IsCompleted(); });
        return spawn.IsCompletedSuccessfully() ? cache->ActorSystem()->GetCharacter(spawn.Result()) : nullptr;
    }
    // The new monster is recognised by the growth of the monster list: with two monsters before
    // the call, the wait ends at size three and the last entry is returned. This relies on new
    // monsters being placed at the end of the list. Null means that none appeared in time.
    MonsterEntity* SpawnMonster(const std::string& id, SpawnPosType position, bool reverse) {
        const size_t before = cache->ActorSystem()->AllMonsters().Size();
        cache->SummonSystem()->ReserveSpawnWave(id, TeamType::Monster, position, SummonReasonType::Wave, 1, 1, 1, 1, 1, reverse, -1);
        SettleSpawn([&] { return cache->ActorSystem()->AllMonsters().Size() > before; });
        const auto& monsters = cache->ActorSystem()->AllMonsters();
        return monsters.Size() > before ? (monsters.end() - 1)->second : nullptr;
    }

    // An area of record "zone" (30 s) or "flash" (0.5 s) made by `owner` at `position`, shaped by
    // `areaTemplate`.
    AreaEntity* CreateArea(const ActorEntity& owner, QARVO::Play::Action::Property::AreaTemplate areaTemplate, Vector2 position,
                           const std::string& id = "zone") {
        // The template was taken by value, so setting the id leaves the caller's template
        // unchanged and one template can serve both records.
        areaTemplate.AreaId = id;
        return cache->AreaSystem()->InternalCreate(cache->SerialSystem()->Issue(), owner.Serial(), areaTemplate, position, 0, &applier,
                                                   DamageType::Skill);
    }
    ProjectileEntity* CreateProjectile(const ActorEntity& owner, const QARVO::Play::Action::Property::ProjectileTemplate& projectileTemplate) {
        // Set before the create call, because the applier reads it when the system calls Apply.
        // The address remains in the applier afterwards, so the caller's template has to live as
        // long as a projectile may still be applied.
        applier.projectileTemplate = &projectileTemplate;
        const ProjectileInfo& info = *BattleRecords::Projectile("shot")->ProjectileInfo;
        return cache->ProjectileSystem()->InternalCreate(&applier, cache->SerialSystem()->Issue(), owner.Serial(), projectileTemplate, info,
                                                         {-5, 5}, 0, 0, DamageType::NormalAttack);
    }

    // The lookup is dereferenced without a check, here and in Alive, so the actor must already
    // have its components in this world.
    StatusComponent& Stats(const ActorEntity& actor) const { return *cache->StatusSystem()->GetComponent(actor); }
    AliveComponent& Alive(const ActorEntity& actor) const { return *cache->AliveSystem()->GetComponent(actor); }
    // Sets the stat's base, adding the stat when the actor lacks it.
    void SetStat(const ActorEntity& actor, StatusType type, float value) const {
        StatusComponent& stats = Stats(actor);
        // A stat the actor has keeps its entry and only its base changes. A missing one is created
        // with `value` as its base, and since integer and float stats are added through separate
        // calls, its type has to be sorted first.
        if (Status* status = stats.GetStatus(type)) {
            status->SetBaseValue(value);
        } else if (StatusComponent::IsIntStatus(type)) {
            stats.AddIntStatus(type, QARVO::Play::GSystem::StatusSystem::GetIdleStatus(value, type));
        } else {
            stats.AddFloatStatus(type, QARVO::Play::GSystem::StatusSystem::GetIdleStatus(value, type));
        }
    }

    // Declared before `world`, which holds a pointer to it, so the map is destroyed after the
    // world.
    MapData map;
    std::unique_ptr<QARVO::Play::GSystem::ManualSystemGroup> world;
    // Belongs to `world` and is valid only as long as that is.
    QARVO::Play::GSystem::ManagerCacheSystem* cache = nullptr;
    WorldTicker* ticker = nullptr;
    TemplateApplier applier;

private:
    // Spawns wait on frame steps; play time stands still meanwhile, so nothing walks or fights. The
    // wait ends on a frame where the fixed steps line up with the frames (five steps in six frames of
    // 1/60 s), so that what follows steps the same way however long the spawn took.
    template <class Done>
    static void SettleSpawn(Done done) {
        PlayTimeInfo::Stop();
        // Gives up after 20 frames and leaves it to the caller to notice that `done` still fails.
        // Lining up then adds at most five frames: a wait that ends at frame 15 goes on to 18, and
        // one that ends at 18 adds none.
        for (int frame = 0; frame < 20 && !done(); ++frame) Frames(1);
        while (platform::GameLoop::Current().GetClock().FrameCount() % 6 != 0) Frames(1);
        // Started again whether or not the spawn succeeded. A test that had stopped play time
        // itself will find it running after a spawn.
        PlayTimeInfo::Play();
    }
};
