/*
 * Attaches, stacks, updates and detaches the buffs of entities that can hold them. An attach runs
 * from TryAttachBuff, which finds the owning actor behind the invoker, through HandleBuffCommand
 * to InternalAttachBuff, where the record's stack type decides between a reset, a replacement and
 * a new buff. Detaching works by buff serial: the entity system gives the buff, the buff gives its
 * holder, and the holder's component removes it. What a buff causes outside this system goes
 * through a hand-off object, by default one that calls the attack, event and action systems.
 * Beside the components, _buffActorSerials records the holders under each buff id.
 */
#include "battle/core/systems/buff_system.h"

#include <algorithm>
#include <utility>

#include "battle/abilities/actions/create_variable_area_timing_action.h"
#include "battle/abilities/buffs/buff_context.h"
#include "battle/abilities/events/event_triggers.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/systems/action_system.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/attack_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/buffs/buff_data.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/events/events_data.h"
#include "foundation/coroutine_manager.h"

namespace QARVO::Play::GSystem {
namespace {

// The world's own rules: buff damage goes to the attack system, buff events to the event system.
// A reserved area variant goes to the holder's action at that place of its container.
class WorldBuffHandOff : public IBuffHandOff {
public:
    // Keeps only the world and looks the systems up on every call; where one is not there, the
    // step that needs it is skipped.
    explicit WorldBuffHandOff(const ManualSystemGroup& world) : world_(world) {}

    void OnAttackByBuff(int32_t attackerSerial, ActorEntity* attackerOwner, int32_t defenderSerial, AttackAttribute attackAttribute,
                        int32_t damage) override {
        if (AttackSystem* attack = world_.FindSystem<AttackSystem>()) {
            attack->OnAttackByBuff(attackerSerial, attackerOwner, defenderSerial, attackAttribute, damage);
        }
    }
    void OfferBuffEventTrigger(ActorEntity& caster, Entities::IEntity& deadHolder, const std::string& buffId) override {
        if (EventSystem* events = world_.FindSystem<EventSystem>()) {
            events->TryTrigger(EventAction::BuffEventTriggerParam{&deadHolder, buffId}, &caster, EventTriggerType::BuffEventTrigger);
        }
    }
    // A place that does not exist is ignored: with two actions listed under the type, indices 0
    // and 1 are reached, while -1 and 2 do nothing. So is an action that has no template variants.
    void ReserveTemplateIndex(Entities::IEntity& holder, ActionType actionType, int32_t actionIndex, int32_t templateIndex) override {
        ActionSystem* actions = world_.FindSystem<ActionSystem>();
        ActionComponent* component = actions != nullptr ? actions->GetComponent(holder.Serial()) : nullptr;
        if (component == nullptr) return;
        const auto list = component->Actions().find(static_cast<int32_t>(actionType));
        if (list == component->Actions().end() || actionIndex < 0 || static_cast<size_t>(actionIndex) >= list->second.size()) return;
        if (auto* variable = dynamic_cast<Action::IVariableTemplateAction*>(list->second[static_cast<size_t>(actionIndex)].get())) {
            variable->SetReserveTemplateIndex(templateIndex);
        }
    }
    // Only builds the event; it is added to an actor and run by AddAndRunEvent. Null when the
    // caster cannot carry events, the record is missing or the built event is incomplete.
    std::shared_ptr<EventData> CreateEventDefault(Entities::IEntity& caster, const std::string& eventId) override {
        auto* carrier = dynamic_cast<Components::HasEventComponent*>(&caster);
        const EventsData* record = BattleRecords::Needed::Event(eventId);
        if (carrier == nullptr || record == nullptr || !record->EventInfo) return nullptr;
        auto event = std::make_shared<EventData>(carrier->CreateEvent(*record->EventInfo));
        return event->IsComplete() ? event : nullptr;
    }
    void AddAndRunEvent(ActorEntity* casterOwner, const std::shared_ptr<EventData>& event, Entities::IEntity& holder) override {
        EventSystem* events = world_.FindSystem<EventSystem>();
        if (!event || !event->IsComplete()) return;
        // Adding needs an owner actor, running does not: without one the action below is still
        // invoked once.
        if (casterOwner != nullptr && events != nullptr) events->AddEvent(*casterOwner, *event);
        Entities::IEntity* target = &holder;
        // An action that takes an entity is given the buff's holder, not the caster; others run
        // without an argument.
        if (auto* taking = dynamic_cast<EventAction::IParamEventAction<Entities::IEntity*>*>(event->EventAction.get())) {
            taking->Invoke(target);
        } else {
            event->EventAction->Invoke();
        }
    }
    void RemoveEvent(ActorEntity& casterOwner, const std::shared_ptr<EventData>& event) override {
        EventSystem* events = world_.FindSystem<EventSystem>();
        if (events != nullptr && event) events->RemoveEvent(casterOwner, *event);
    }

private:
    const ManualSystemGroup& world_;
};

// The result is borrowed from the record tables; null covers both a missing record and one without
// BuffInfo.
const BuffInfo* Record(const std::string& buffId) {
    const BuffData* data = BattleRecords::Needed::Buff(buffId);
    return data ? data->BuffInfo.get() : nullptr;
}

// A negative maximum means no limit. With a maximum of 3, counts 0 to 2 allow another buff and 3
// does not; a maximum of 0 allows none.
bool MayStack(const BuffInfo& record, int32_t count) { return record.MaxStackCount < 0 || count < record.MaxStackCount; }

}  // namespace

BuffSystem::BuffSystem() = default;
BuffSystem::~BuffSystem() = default;

void BuffSystem::OnCreate() {
    PoolingComponentSystem::OnCreate();
    _cache = Group().FindSystem<ManagerCacheSystem>();
    _entitySystem = Group().FindSystem<EntitySystem>();
    _actorSystem = Group().FindSystem<ActorSystem>();
    _ownerSystem = Group().FindSystem<OwnerSystem>();
    _serialSystem = Group().FindSystem<SerialSystem>();
    // A hand-off set before OnCreate is kept.
    if (!_handOff) _handOff = std::make_shared<WorldBuffHandOff>(Group());
}

// Null brings back the world's own rules, so _handOff is never left empty.
void BuffSystem::SetHandOff(std::shared_ptr<IBuffHandOff> handOff) {
    _handOff = handOff ? std::move(handOff) : std::make_shared<WorldBuffHandOff>(Group());
}

BuffComponent& BuffSystem::AddComponent(Components::HasBuffComponent& entity) {
    BuffComponent& component = PoolingComponentSystem::AddComponent(entity);
    SetContext(entity, component);
    return component;
}

void BuffSystem::SetContext(Components::HasBuffComponent& entity, BuffComponent& component) {
    PoolingComponentSystem::SetContext(entity, component);
    // The component's own context has 0 where the context of a single buff has its invoker's
    // serial.
    component.InitContext(BuffContext{_cache, &entity, 0});
}

void BuffSystem::ReleaseComponent(Components::HasBuffComponent& entity) {
    // The buffs must come off while the holder still has its component; otherwise the component
    // would be released with them still on it.
    if (BuffComponent* component = GetComponent(entity)) component->RemoveAll();
    PoolingComponentSystem::ReleaseComponent(entity);
}

void BuffSystem::TryAttachBuff(Entities::IEntity& invoker, ActorEntity& target, const std::string& buffId) {
    TryAttachBuff(&invoker, dynamic_cast<Components::HasBuffComponent*>(&target), buffId);
}

void BuffSystem::TryAttachBuff(Entities::IEntity* invoker, Components::HasBuffComponent* target, const std::string& buffId) {
    if (!invoker || !target || buffId.empty()) return;
    // A target without a component passes this test and is turned away in InternalAttachBuff.
    if (BuffComponent* component = GetComponent(*target); component && !component->CanAttachBuff(buffId)) return;
    const bool ownsItsWork = dynamic_cast<AreaEntity*>(invoker) || dynamic_cast<ProjectileEntity*>(invoker) ||
                             dynamic_cast<ActorEntity*>(invoker);
    if (!ownsItsWork || !_ownerSystem) return;
    // Actors need an owner component as well: an invoker that has none, or whose owner is no
    // longer valid, attaches nothing.
    OwnerComponent* owner = _ownerSystem->GetComponent(invoker->Serial());
    if (!owner) return;
    // Owner() answers only while the owning actor is valid.
    ActorEntity* ownerActor = owner->Owner();
    if (!ownerActor) return;
    HandleBuffCommand(*target, *invoker, ownerActor->Serial(), buffId);
}

void BuffSystem::HandleBuffCommand(Components::HasBuffComponent& target, Entities::IEntity& invoker, int32_t casterSerial,
                                   const std::string& buffId) {
    // The serial is tried as an actor first, then as an entity that has an owner. If both fail the
    // caster stays null, and the attach goes on with a caster serial of 0.
    ActorEntity* caster = _actorSystem ? _actorSystem->Get(casterSerial) : nullptr;
    if (!caster && _ownerSystem) {
        if (OwnerComponent* owner = _ownerSystem->GetComponent(casterSerial)) caster = owner->Owner();
    }
    InternalAttachBuff(buffId, caster, invoker, target);
}

bool BuffSystem::InternalAttachBuff(const std::string& buffId, ActorEntity* caster, Entities::IEntity& invoker,
                                    Components::HasBuffComponent& entity) {
    BuffComponent* component = GetComponent(entity);
    if (!component) return false;
    const BuffInfo* record = Record(buffId);
    if (!record) return false;
    // The key is built from the record and the caster, and only buffs under this same key are
    // counted, reset or removed below.
    const BuffKey key = BuffKey::Create(*record, caster);
    component->GetBuffs(key, _tempList);
    const auto count = static_cast<int32_t>(_tempList.size());
    // Only the size is needed. The shared list is emptied before any later step, which could
    // attach another buff and fill it again.
    _tempList.clear();
    const int32_t casterSerial = caster ? caster->Serial() : 0;

    bool create = false;
    // Example with a maximum of 3 and 3 buffs under the key: Stack changes nothing, ResetAndStack
    // resets them and adds none, Reset resets them, and Remove takes them off and makes one new
    // buff. Reset and Remove do not look at the maximum.
    switch (record->StackType) {
        case BuffStackType::Stack:
            create = MayStack(*record, count);
            break;
        case BuffStackType::Reset:
            if (count > 0) component->Reset(key, casterSerial);
            create = count == 0;
            break;
        case BuffStackType::ResetAndStack:
            if (count > 0) component->Reset(key, casterSerial);
            create = MayStack(*record, count);
            break;
        case BuffStackType::Remove:
            component->Remove(key);
            create = true;
            break;
        default:
            break;
    }
    // False means that no new buff was made; the existing ones may have been reset all the same.
    if (!create) return false;

    const BuffContext context{_cache, &entity, invoker.Serial()};
    std::shared_ptr<IBuff> buff = record->CreateBuff(context, caster);
    // Refused before a serial is issued or the holder is listed, so neither has to be undone.
    if (!buff || buff->GetBuffId().empty()) return false;
    const int32_t serial = _serialSystem->Issue();
    buff->Init(serial, caster, context, key);
    // Listed before the attach, so that a buff detached within its own attach leaves the list again.
    _buffActorSerials.GetOrAdd(buffId).push_back(entity.Serial());
    // The buff is moved into the component, so it must not be used here afterwards.
    component->AddBuff(serial, context, caster, key, std::move(buff));
    return true;
}

void BuffSystem::DetachBuff(ActorEntity* actor, const std::string& buffId) {
    if (!actor) return;
    BuffComponent* component = GetComponent(*actor);
    if (!component) return;
    // Serials are collected first because each removal changes the map being walked. An empty id
    // matches every buff of the actor.
    std::vector<int32_t> serials;
    for (const auto& [serial, buff] : component->Buffs()) {
        if (buffId.empty() || buff->GetBuffId() == buffId) serials.push_back(serial);
    }
    OnDetachBuffMultipleCommand(serials);
}

void BuffSystem::OnDetachBuffMultipleCommand(const std::vector<int32_t>& buffSerials) {
    for (int32_t serial : buffSerials) InternalDetachBuff(serial);
}

bool BuffSystem::InternalDetachBuff(int32_t serial) {
    auto* buff = dynamic_cast<IBuff*>(_entitySystem->Get(serial));
    if (!buff) return false;
    // The owner serial of a buff names its holder, whose component contains it, not its caster.
    BuffComponent* component = GetComponent(buff->GetOwnerSerial());
    return component && component->Remove(serial);
}

bool BuffSystem::RemoveBuffActorSerial(const std::string& buffId, int32_t actorSerial) {
    std::vector<int32_t>* serials = _buffActorSerials.Find(buffId);
    if (!serials) return false;
    auto found = std::find(serials->begin(), serials->end(), actorSerial);
    if (found == serials->end()) return false;
    // Takes out one entry only, since the list has one for each attached buff: removing 7 from 7,
    // 9, 7 leaves 9, 7, and the actor stays listed for its other stack.
    serials->erase(found);
    return true;
}

// The holder acts as its own invoker here, so the owner rules of TryAttachBuff apply to it. Serial
// and id are copied because the references may be gone a frame later.
void BuffSystem::AttachNextFrame(Entities::IEntity& holder, const std::string& buffId) {
    if (buffId.empty()) return;
    Entities::IEntity* const expected = &holder;
    const int32_t holderSerial = holder.Serial();
    CoroutineManager::StartWaitNullAction(
        [this, expected, holderSerial, buffId] {
            // The holder must still be the entity registered under its serial.
            if (_entitySystem->Get(holderSerial) != expected) return;
            TryAttachBuff(expected, dynamic_cast<Components::HasBuffComponent*>(expected), buffId);
        },
        1, CallbackOwner(_alive));
}

void BuffSystem::OnUpdate(float dt) {
    // An update may attach or release components, so the walk goes over a copy of the serials and
    // looks each one up again: a component released meanwhile is skipped, and one added meanwhile
    // waits for the next update.
    std::vector<int32_t> serials;
    serials.reserve(componentContainer.Count());
    componentContainer.ForEach([&serials](Components::HasBuffComponent& entity, BuffComponent&) { serials.push_back(entity.Serial()); });
    for (int32_t serial : serials) {
        if (BuffComponent* component = GetComponent(serial)) component->Update(dt);
    }
}

}  // namespace QARVO::Play::GSystem
