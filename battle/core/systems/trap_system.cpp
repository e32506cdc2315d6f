/*
 * Takes a trap from spawn to removal and keeps three places in step: the entity system, the
 * owner's table in _traps and the pool. SpawnTrap enters the trap and sends TrapSpawn, while
 * DestroyImmediate sends TrapDestroy and takes the trap out again. When a trap's life ends,
 * OnDestroyTiming schedules its destroy area and queues its serial, and OnUpdate does the removal
 * later, outside the call that ended the trap.
 */
#include "battle/core/systems/trap_system.h"

#include "battle/core/components/owner_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/entity_component_lists.h"
#include "battle/core/entities/trap_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/templates/area_template.h"
#include "foundation/coroutine_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"

namespace QARVO::Play::GSystem {

// Defined here because the header just forward-declares TrapEntity, while its full type is known
// in this file, where _trapPool is built and destroyed.
TrapSystem::TrapSystem() = default;
TrapSystem::~TrapSystem() = default;

void TrapSystem::OnCreate() {
    _cache = Group().FindSystem<ManagerCacheSystem>();
    _actorSystem = Group().FindSystem<ActorSystem>();
    _ownerSystem = Group().FindSystem<OwnerSystem>();
    _entitySystem = Group().FindSystem<EntitySystem>();
}

void TrapSystem::OnReady() {
    if (_cache != nullptr) {
        // Without a cache there is no archetype, and traps are then spawned and destroyed without
        // components.
        _trapArcheType = std::make_unique<ArcheType>(EntityComponentLists::CreateArcheType(*_cache, EntityComponentLists::Trap()));
    }
}

TrapEntity& TrapSystem::SpawnTrap(int32_t serial, int32_t ownerSerial, float lifeTime, platform::Vector3 position, int32_t angle,
                                  std::string effectId, float effectScale, const Action::Property::AreaTemplate* destroyAreaTemplate,
                                  ::DamageType damageType) {
    TrapEntity& trap = _trapPool.Get();
    trap.Set(ownerSerial, serial, lifeTime, position, angle, std::move(effectId), effectScale, damageType);
    trap.SetDestroyAreaTemplate(destroyAreaTemplate != nullptr ? destroyAreaTemplate->Clone() : nullptr);
    // The components must be on the trap before the owner lookup below, which asks for the trap's
    // own OwnerComponent.
    if (_trapArcheType) _trapArcheType->AddComponents(trap);

    // A trap with serial 40 and owner -1 looks for an actor 40; as no actor has that serial, the
    // trap enters no owner table.
    const int32_t ownerOf = ownerSerial == -1 ? serial : ownerSerial;
    ActorEntity* owner = _actorSystem != nullptr ? _actorSystem->Get(ownerOf) : nullptr;
    if (owner != nullptr && _ownerSystem != nullptr) {
        if (OwnerComponent* own = _ownerSystem->GetComponent(trap)) own->SetOwner(owner);
        if (OwnerComponent* ownerComponent = _ownerSystem->GetComponent(*owner)) {
            ownerComponent->AddChild(serial);
            ownerComponent->AddSlaveEntitySerial(serial);
        }
        _traps.GetOrAdd(ownerOf).Add(serial, &trap);
    }
    if (_entitySystem != nullptr) _entitySystem->Add(serial, trap);
    auto param = std::make_shared<EventDisp::OnTrapParam>();
    param->TrapEntity = &trap;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::TrapSpawn, param);
    return trap;
}

void TrapSystem::RemoveTraps(int32_t ownerSerial) {
    const TrapTable* table = _traps.Find(ownerSerial);
    if (table == nullptr) return;
    std::vector<int32_t> serials;
    // The serials are copied first, because DestroyImmediate removes each trap from the very table
    // this loop walks.
    for (const auto& [serial, trap] : *table) serials.push_back(serial);
    for (int32_t serial : serials) DestroyImmediate(serial);
    _traps.Remove(ownerSerial);
}

void TrapSystem::ForgetInOwnerTable(const TrapEntity& trap) {
    const int32_t ownerOf = trap.OwnerSerial == -1 ? trap.Serial() : trap.OwnerSerial;
    if (TrapTable* table = _traps.Find(ownerOf)) table->Remove(trap.Serial());
}

void TrapSystem::DestroyImmediate(int32_t serial) {
    if (_entitySystem == nullptr) return;
    auto* trap = dynamic_cast<TrapEntity*>(_entitySystem->Get(serial));
    if (trap == nullptr) return;
    auto param = std::make_shared<EventDisp::OnTrapParam>();
    param->TrapEntity = trap;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::TrapDestroy, param);
    if (_trapArcheType) _trapArcheType->RemoveComponents(*trap);
    _entitySystem->Remove(serial);
    // A trap removed by its owner's death must not stay listed under that owner.
    ForgetInOwnerTable(*trap);
    // Returned last, since ForgetInOwnerTable still reads the serial and owner from the trap, and
    // the pool may hand it out again for another spawn.
    _trapPool.Return(*trap);
}

void TrapSystem::OnDestroyTiming(TrapEntity& trap) {
    if (trap.DestroyProcessed) return;
    // Set before anything else, so that a second call for this trap, even one made during
    // SetTrigger, ends at the check above.
    trap.SetDestroyProcessed(true);
    if (!trap.IsTriggered) trap.SetTrigger(true);
    const std::shared_ptr<const Action::Property::AreaTemplate> areaTemplate = trap.DestroyAreaTemplate();
    if (areaTemplate && areaTemplate->IsSet()) {
        const int32_t areaSerial = Group().GetSystem<SerialSystem>().Issue();
        // The values are copied out because the trap may be back in the pool, or in use again,
        // when the action runs a frame later. The shared pointer keeps the template alive until
        // then.
        const int32_t creator = trap.OwnerSerial;
        const Vector2 position{trap.Position.x, trap.Position.y};
        const int32_t angle = trap.Angle;
        const ::DamageType damageType = trap.DamageType;
        CoroutineManager::StartWaitNullAction(
            [this, areaTemplate, areaSerial, creator, position, angle, damageType] {
                Group().GetSystem<AreaSystem>().InternalCreate(areaSerial, creator, *areaTemplate, position, angle, this, damageType);
            },
            1, CallbackOwner(_alive));
    }
    // A trap of no owner table simply has no entry to leave.
    ForgetInOwnerTable(trap);
    // Only queued here, so the caller can go on using its trap until the next update destroys it.
    _destroyReserved.push_back(trap.Serial());
}

void TrapSystem::OnUpdate(float /*dt*/) {
    if (_destroyReserved.empty()) return;
    // The list is moved out before the loop, so a trap that ends while others are destroyed is
    // queued for the next update and does not disturb this walk. A serial already destroyed by
    // then is skipped by DestroyImmediate.
    const std::vector<int32_t> reserved = std::move(_destroyReserved);
    _destroyReserved.clear();
    for (int32_t serial : reserved) DestroyImmediate(serial);
}

void TrapSystem::Apply(Action::Utility::ISpawnCache& /*cache*/, AreaEntity& area, const Action::Property::AreaTemplate& areaTemplate) {
    area.ApplyTemplate(areaTemplate);
}

}  // namespace QARVO::Play::GSystem
