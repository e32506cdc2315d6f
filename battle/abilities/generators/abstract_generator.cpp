/*
 * Carries the state and the spawning steps that the generator kinds share. SetInfo has to come
 * before Initialize, because the starting life is read from the record; Simulate then counts that
 * life down and OnReturn wipes the object for its next use. The actor acted for is remembered by
 * serial and looked up at each use. Deferred work is tied to the _life token, which OnReturn
 * replaces.
 */
#include "battle/abilities/generators/abstract_generator.h"

#include "battle/core/components/status_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/status_system.h"
#include "data/battle_records/generators/generator_info.h"
#include "foundation/callback_owner.h"
#include "foundation/coroutine_manager.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::Generator {

// Looks the actor up by serial on each call and leaves _context.Owner alone, since that pointer
// may outlive its actor. Serial 0 stands for no owner, so callers must expect null.
ActorEntity* AbstractGenerator::Owner() const {
    if (_context.Cache == nullptr || _context.Cache->ActorSystem() == nullptr || _contextOwnerSerial == 0) return nullptr;
    return _context.Cache->ActorSystem()->Get(_contextOwnerSerial);
}

void AbstractGenerator::Initialize(int32_t serial, int32_t ownerSerial, std::string id, int32_t angle, GeneratorContext context,
                                   ::DamageType damageType) {
    _serial = serial;
    _ownerSerial = ownerSerial;
    _id = std::move(id);
    _angle = angle;
    _context = context;
    // The one place where the context's owner pointer is followed. The serial has to be stored
    // before the Owner() call below, which depends on it and on _context.
    _contextOwnerSerial = context.Owner != nullptr ? context.Owner->Serial() : 0;
    _done = false;
    if (ActorEntity* owner = Owner()) _team = owner->Team();
    _scaleMultiplier = 1;
    _damageType = damageType;
    // Without a record the life starts at 0, so the first Simulate with a dt of 0 or more ends it.
    _remainLifeTime = _info != nullptr ? _info->LifeTime : 0;
}

// A life of 1.0 with ticks of 0.4 leaves 0.6, then 0.2, then -0.2, so the third tick sets _done.
// Nothing is removed here; the flag is only raised.
void AbstractGenerator::Simulate(float dt) {
    _remainLifeTime -= dt;
    if (_remainLifeTime <= 0) _done = true;
}

platform::Transform* AbstractGenerator::ModelTrans() const { return _runtixObject != nullptr ? &_runtixObject->GetTransform() : nullptr; }

const ::MoveInfo* AbstractGenerator::GetMoveInfo() const { return _info != nullptr ? _info->MoveInfo.get() : nullptr; }

void AbstractGenerator::InitStatusComponent(StatusComponent& component) {
    const ::MoveInfo* move = GetMoveInfo();
    component.AddFloatStatus(StatusType::MoveSpeed, GSystem::StatusSystem::GetIdleStatus(move != nullptr ? move->MoveSpeed : 0,
                                                                                          StatusType::MoveSpeed));
}

void AbstractGenerator::OnReturn() {
    _info = nullptr;
    _serial = 0;
    _ownerSerial = 0;
    _id.clear();
    _angle = 0;
    _done = false;
    _team = TeamType::_Undefined;
    _remainLifeTime = 0;
    _context = {};
    _contextOwnerSerial = 0;
    _runtixObject = nullptr;
    // Dropping the old token expires the weak pointers held by pending NextFrame steps. Those
    // steps capture a raw this, so keeping the token would let them act on the generator's next
    // life.
    _life = std::make_shared<int32_t>(0);
}

std::string AbstractGenerator::ToString() const { return "[Generator]" + _id + ":" + std::to_string(_serial); }

// Drops z. On false the output is left untouched.
bool AbstractGenerator::ScenePosition(Vector2& position) const {
    if (_runtixObject == nullptr) return false;
    const platform::Vector3 at = _runtixObject->GetTransform().Position();
    position = {at.x, at.y};
    return true;
}

void AbstractGenerator::NextFrame(std::function<void()> step) {
    CoroutineManager::StartWaitNullAction(std::move(step), 1, CallbackOwner(std::weak_ptr<int32_t>(_life)));
}

int32_t AbstractGenerator::IssueSerial() const {
    if (_context.Cache == nullptr || _context.Cache->SerialSystem() == nullptr) return 0;
    return _context.Cache->SerialSystem()->Issue();
}

void AbstractGenerator::CreateArea(int32_t serial, const Action::Property::AreaTemplate& areaTemplate, Vector2 position, int32_t angle) {
    if (_context.Cache == nullptr || _context.Cache->AreaSystem() == nullptr) return;
    _context.Cache->AreaSystem()->InternalCreate(serial, _serial, areaTemplate, position, angle, this, _damageType);
}

// The serial and angle are fixed at the call, the position only when the step runs, so a moving
// generator places the area where it has got to. The captured shared pointer keeps the template
// alive until then.
void AbstractGenerator::CreateAreaNextFrame(std::shared_ptr<const Action::Property::AreaTemplate> areaTemplate, int32_t angle) {
    const int32_t serial = IssueSerial();
    NextFrame([this, areaTemplate = std::move(areaTemplate), serial, angle] {
        Vector2 position;
        if (areaTemplate == nullptr || !ScenePosition(position)) return;
        CreateArea(serial, *areaTemplate, position, angle);
    });
}

}  // namespace QARVO::Play::Generator
