/*
 * Creates, ticks and destroys generators, drawing them from one pool per kind. InternalCreate
 * takes a generator from its pool, gives it a scene object, components and a place in the tables,
 * then announces it. OnUpdate and OnDestroyTiming walk a snapshot and only reserve what has ended;
 * DestroyReserved afterwards undoes the creation and gives back the generator and its scene object
 * for reuse. _generators, keyed by serial, decides what is live, and _kinds remembers which pool a
 * generator came from.
 */
#include "battle/core/systems/generator_system.h"

#include <stdexcept>
#include <string>

#include "battle/abilities/generators/generator_kinds.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/short_lived_move_setup.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/generators/generator_data.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "platform/core/enum_reflection.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {

void GeneratorSystem::OnCreate() {
    _cache = Group().FindSystem<ManagerCacheSystem>();
    _entitySystem = Group().FindSystem<EntitySystem>();
    _actorSystem = Group().FindSystem<ActorSystem>();
    Generator::RegisterGeneratorKinds(*this);
}

// Without a ManagerCacheSystem no archetype is built, and creation and destruction then skip the
// component step.
void GeneratorSystem::OnReady() {
    if (_cache == nullptr) return;
    _areaArcheType = std::make_unique<ArcheType>(
        ArcheType::Create(*_cache, ArcheType::ComponentTypesOrdered(ArcheType::TypesOf<OwnerComponent, MoveComponent, StatusComponent>())));
}

// Setting a kind again replaces its whole pool, not just the factory.
void GeneratorSystem::SetGeneratorFactory(GeneratorClass kind, Factory factory) {
    _poolManagers.insert_or_assign(kind, EntityPool<Generator::AbstractGenerator>(std::move(factory)));
}

platform::SceneObject& GeneratorSystem::Root() {
    if (_root == nullptr) _root = &CreateSceneObject("Generator");
    return *_root;
}

Generator::AbstractGenerator& GeneratorSystem::CreateGenerator(const ::GeneratorInfo& info) {
    const std::optional<GeneratorClass> kind = info.TypeOfGenerator();
    if (!kind) throw std::logic_error("Generator Type is null! : " + info.Id);
    auto pool = _poolManagers.find(*kind);
    if (pool == _poolManagers.end()) throw std::logic_error("Pool not found : " + platform::EnumToString(*kind));
    Generator::AbstractGenerator& generator = pool->second.Get();
    // Kept for DestroyReserved, which must return the generator to this same pool; a reused
    // generator overwrites its old entry.
    _kinds[&generator] = *kind;
    generator.SetInfo(&info);
    return generator;
}

Generator::AbstractGenerator* GeneratorSystem::InternalCreate(int32_t serial, int32_t ownerSerial, const std::string& generatorId,
                                                              Vector2 position, int32_t angle, Generator::IGeneratorConstructor* constructor,
                                                              ::DamageType damageType) {
    // Every null return comes before a generator leaves its pool, so a refusal leaves nothing to
    // undo.
    const GeneratorData* record = BattleRecords::Needed::Generator(generatorId);
    if (record == nullptr || record->GeneratorInfo == nullptr) return nullptr;
    if (static_cast<int32_t>(_generators.Size()) >= MaxGeneratorCount || constructor == nullptr) return nullptr;
    ActorEntity* owner = _actorSystem != nullptr ? _actorSystem->Get(ownerSerial) : nullptr;
    if (owner == nullptr) return nullptr;

    Generator::AbstractGenerator& generator = CreateGenerator(*record->GeneratorInfo);
    generator.Initialize(serial, ownerSerial, generatorId, angle, constructor->GetGeneratorContext(), damageType);

    platform::SceneObject* object = nullptr;
    // Scene objects of destroyed generators are reused, last in first out, and keep the name they
    // were created with.
    if (!_prefabInstanceCache.empty()) {
        object = _prefabInstanceCache.back();
        _prefabInstanceCache.pop_back();
    } else {
        object = &Root().CreateChild("Generatore " + std::to_string(serial) + " Owner-" + std::to_string(ownerSerial));
    }
    object->SetActive(true);
    object->GetTransform().SetPosition({position.x, position.y, 0});
    generator.SetRuntixObject(object);

    if (_areaArcheType) _areaArcheType->AddComponents(generator);
    // Registered before Created runs, so Get already finds the generator by its serial from there.
    _generators.Add(serial, &generator);
    if (_entitySystem != nullptr) _entitySystem->Add(serial, generator);
    generator.Created();

    // Movement is set up only for a generator with move info, and before the message below, whose
    // listeners receive the move component.
    if (const ::MoveInfo* move = generator.GetMoveInfo()) {
        ShortLivedMoveSetup setup;
        setup.position = position;
        setup.keepDirections = true;
        setup.Apply(Group(), generator, *move, owner);
    }

    auto param = std::make_shared<EventDisp::GeneratorParam>();
    param->GeneratorEntity = &generator;
    param->MoveComponent = Group().GetSystem<MoveSystem>().GetComponent(generator);
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::GeneratorCreated, param);
    return &generator;
}

Generator::AbstractGenerator* GeneratorSystem::Get(int32_t serial) const {
    Generator::AbstractGenerator* const* found = _generators.Find(serial);
    return found != nullptr ? *found : nullptr;
}

// A generator can outlive its owner, so null may mean that either one is gone.
ActorEntity* GeneratorSystem::GetGeneratorOwner(int32_t serial) const {
    const Generator::AbstractGenerator* generator = Get(serial);
    if (generator == nullptr || _actorSystem == nullptr) return nullptr;
    return _actorSystem->Get(generator->OwnerSerial());
}

// Generators may be created or ended while they are being walked; a copy keeps the loops valid
// when _generators changes.
std::vector<Generator::AbstractGenerator*> GeneratorSystem::Snapshot() const {
    std::vector<Generator::AbstractGenerator*> generators;
    generators.reserve(_generators.Size());
    for (const auto& [serial, generator] : _generators) generators.push_back(generator);
    return generators;
}

void GeneratorSystem::OnUpdate(float dt) {
    for (Generator::AbstractGenerator* generator : Snapshot()) {
        // One that an earlier generator's areas ended is gone already.
        const int32_t serial = generator->Serial();
        // A serial that finds nothing, or finds another generator, means this one has left the
        // table.
        if (Get(serial) != generator) continue;
        generator->Simulate(dt);
        if (generator->Done()) ReserveDestroy(serial);
    }
    DestroyReserved();
}

// Each generator still live hears of the ended entity, but only a slave is reserved with its
// owner: when entity 12 ends, a slave of 12 goes and a non-slave of 12 is not reserved here.
void GeneratorSystem::OnDestroyTiming(const Entities::ICommonEntity& entity) {
    const int32_t ended = entity.Serial();
    for (Generator::AbstractGenerator* generator : Snapshot()) {
        if (Get(generator->Serial()) != generator) continue;
        generator->EntityRemoved(ended);
        if (generator->IsSlave() && generator->OwnerSerial() == ended) ReserveDestroy(generator->Serial());
    }
    DestroyReserved();
}

void GeneratorSystem::OnReflectProjectile(int32_t serial) {
    for (Generator::AbstractGenerator* generator : Snapshot()) generator->ProjectileReflect(serial);
}

void GeneratorSystem::OnRicochetProjectile(int32_t serial) {
    for (Generator::AbstractGenerator* generator : Snapshot()) generator->ProjectileRicochet(serial);
}

void GeneratorSystem::DestroyReserved() {
    if (_destroyReserved.empty()) return;
    // The list is taken out first, since listeners below may reserve more while the loop runs;
    // those land in the emptied member and wait for the next DestroyReserved.
    const std::vector<int32_t> reserved = std::move(_destroyReserved);
    _destroyReserved.clear();
    for (int32_t serial : reserved) {
        // A serial reserved twice is handled once: for 7, 7 the first pass removes it and the
        // second finds nothing.
        Generator::AbstractGenerator* generator = Get(serial);
        if (generator == nullptr) continue;
        auto param = std::make_shared<EventDisp::GeneratorParam>();
        param->GeneratorEntity = generator;
        // Sent while the generator still has its components and its place in the tables, so
        // listeners can look it up.
        EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::GeneratorDestroy, param);
        if (_areaArcheType) _areaArcheType->RemoveComponents(*generator);
        _generators.Remove(serial);
        if (_entitySystem != nullptr) _entitySystem->Remove(serial);
        if (platform::SceneObject* object = generator->RuntixObject()) {
            object->SetActive(false);
            _prefabInstanceCache.push_back(object);
        }
        const auto kind = _kinds.find(generator);
        auto pool = kind != _kinds.end() ? _poolManagers.find(kind->second) : _poolManagers.end();
        if (pool == _poolManagers.end()) throw std::logic_error("Pool not found : " + std::to_string(serial));
        // Returned last, after the components, tables and scene object have been dealt with,
        // because from here on the pool may hand it out again.
        pool->second.Return(*generator);
    }
}

}  // namespace QARVO::Play::GSystem
