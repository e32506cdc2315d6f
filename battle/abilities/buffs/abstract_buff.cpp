/*
 * Carries the life of a buff: Init and InitFrom fill it, Update advances its clock, and OnAttach
 * and OnDetach announce it through the event dispatcher. Running out of time only sets Ended;
 * Update does not detach the buff itself. The two interval kinds add a second clock on top of the
 * base one and call OnTiming when it fills.
 */
#include "battle/abilities/buffs/abstract_buff.h"

#include <memory>
#include <stdexcept>

#include "battle/core/components/move_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "data/battle_records/buffs/buff_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "foundation/type_name.h"

// The caster is part of the key, so the same record from two casters gives two different keys. No
// caster counts as serial 0.
BuffKey BuffKey::Create(const BuffInfo& buffInfo, const QARVO::Play::Entities::IEntity* caster) {
    return BuffKey{buffInfo.Id, caster ? caster->Serial() : 0};
}

namespace QARVO::Play::Entities {

int32_t AbstractBuff::GetOwnerSerial() const { return _context.Owner ? _context.Owner->Serial() : 0; }

// The caster is looked up by serial on every call instead of being held as a pointer, so one no
// longer registered gives nullptr.
ActorEntity* AbstractBuff::GetCasterOwner() const { return _context.Cache ? GetCasterOwner(*_context.Cache, CasterSerial) : nullptr; }

ActorEntity* AbstractBuff::GetCasterOwner(const GSystem::ManagerCacheSystem& cache, int32_t casterSerial) {
    IEntity* entity = cache.EntitySystem()->Get(casterSerial);
    if (!entity) return nullptr;
    auto* actor = dynamic_cast<ActorEntity*>(entity);
    if (!actor) throw std::logic_error("Unexpected buff caster : " + TypeName(typeid(*entity)) + ":" + std::to_string(casterSerial));
    return actor;
}

void AbstractBuff::Init(int32_t serial, ActorEntity* caster, const GSystem::BuffContext& context, const BuffKey& key) {
    SerialValue = serial;
    CasterSerial = caster ? caster->Serial() : 0;
    Key = key;
    _context = context;
}

AbstractBuff& AbstractBuff::InitFrom(const BuffInfo& buffInfo) {
    BuffId = buffInfo.Id;
    BuffIconId = buffInfo.BuffIconId;
    BuffMessage = buffInfo.Message;
    DurationSeconds = buffInfo.Duration;
    DetachBuffId = buffInfo.DetachBuffId;
    return *this;
}

void AbstractBuff::Update(float deltaTime) {
    ElapsedSeconds += deltaTime;
    // With a duration of 1 and steps of 0.5 the buff ends on the second update. A duration of 0
    // ends it on the first.
    if (DurationSeconds >= 0 && DurationSeconds <= ElapsedSeconds) Ended = true;
}

// Restarts the duration only. The original caster and key stay, and an interval buff's
// ElapsedInterval runs on, so a reset does not delay its next timing.
void AbstractBuff::Reset(int32_t /*casterSerial*/) { ElapsedSeconds = 0; }

void AbstractBuff::OnAttach() { SendAttach(); }

void AbstractBuff::SendAttach() {
    auto param = std::make_shared<EventDisp::AttachBuffParam>();
    param->Owner = _context.Owner;
    param->Buff = this;
    // Without a cache the announcement still goes out, just with no caster or move component
    // filled in.
    if (_context.Cache) {
        param->Caster = _context.Cache->EntitySystem()->Get(CasterSerial);
        param->MoveComponent = _context.Cache->MoveSystem()->GetComponent(GetOwnerSerial());
    }
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::AttachBuff, param);
}

void AbstractBuff::OnDetach() {
    auto param = std::make_shared<EventDisp::DetachBuffParam>();
    param->Owner = _context.Owner;
    param->Buff = this;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::DetachBuff, param);
    if (_context.Cache && _context.Owner && !DetachBuffId.empty()) {
        _context.Cache->BuffSystem()->AttachNextFrame(*_context.Owner, DetachBuffId);
    }
}

ActorEntity* AbstractBuff::OwnerActor() const { return dynamic_cast<ActorEntity*>(_context.Owner); }

void IntervalTimingBuff::Update(float deltaTime) {
    // The base clock goes first, so a timing that falls on the last update still acts, with Ended
    // already set.
    AbstractBuff::Update(deltaTime);
    ElapsedInterval += deltaTime;
    if (IntervalSeconds <= ElapsedInterval) {
        // With an interval of 1 and steps of 0.4 it acts at 1.2 and then at 2.4. One update acts
        // at most once, however long its step.
        ElapsedInterval = 0;
        OnTiming(Context());
    }
}

void OnceIntervalTimingBuff::Update(float deltaTime) {
    AbstractBuff::Update(deltaTime);
    // Checked after the base update, so the duration keeps running once the buff has acted.
    if (_isActived) return;
    ElapsedInterval += deltaTime;
    if (IntervalSeconds <= ElapsedInterval) {
        // Set before the call, so OnTiming is not repeated even if it throws.
        _isActived = true;
        OnTiming(Context());
    }
}

}  // namespace QARVO::Play::Entities
