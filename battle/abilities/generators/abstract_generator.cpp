#include "battle/abilities/generators/abstract_generator.h"

#include "battle/abilities/records/generators/generator_info.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/status_system.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::Generator {

TeamType AbstractGenerator::Team() const { return _context.Owner != nullptr ? _context.Owner->Team() : TeamType::_Undefined; }

void AbstractGenerator::Initialize(int32_t serial, int32_t ownerSerial, std::string id, int32_t angle, GeneratorContext context,
                                   ::DamageType damageType) {
    _serial = serial;
    _ownerSerial = ownerSerial;
    _id = std::move(id);
    _angle = angle;
    _context = context;
    _damageType = damageType;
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
    _context = {};
    _runtixObject = nullptr;
}

}  // namespace QARVO::Play::Generator
