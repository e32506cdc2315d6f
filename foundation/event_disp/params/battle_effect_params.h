#pragma once

#include <cstdint>
#include <string>

#include "foundation/event_disp/event_record.h"
#include "foundation/event_disp/params/carried_types.h"

// Records that tell the battle's effect managers what to attach, follow and drop. Everything they
// point at is borrowed from the battle world and valid while it lives; a handler that finishes
// later (after an effect has loaded) copies what it needs first.
namespace QARVO::EventDisp {

// An effect to attach by hand. A plain record: handlers declaring EventParamType refuse it. The
// stop-move button sends only EffectId and OwnerSystem.
class AttachManuallyParam : public EventRecord {
public:
    Play::Entities::IEntity* Entity = nullptr;
    ::MoveComponent* MoveComponent = nullptr;
    std::string EffectId;
    Play::GSystem::OwnerSystem* OwnerSystem = nullptr;
};

class AttachBuffParam : public EventParamType {
public:
    Play::Entities::IEntity* Owner = nullptr;
    Play::Entities::IEntity* Caster = nullptr;
    ::IBuff* Buff = nullptr;
    ::MoveComponent* MoveComponent = nullptr;
};

class DetachBuffParam : public EventParamType {
public:
    Play::Entities::IEntity* Owner = nullptr;
    ::IBuff* Buff = nullptr;
};

// An area created (with its movement) or destroyed (without).
class AreaParam : public EventParamType {
public:
    ::AreaEntity* AreaEntity = nullptr;
    ::MoveComponent* MoveComponent = nullptr;
};

class AreaHitParam : public EventParamType {
public:
    ::ActorEntity* ActorEntity = nullptr;
    ::MoveComponent* MoveComponent = nullptr;
    std::string EffectId;
};

class ProjectileCreatedParam : public EventParamType {
public:
    int32_t Serial = 0;
    ::ProjectileEntity* ProjectileEntity = nullptr;
    ::MoveComponent* MoveComponent = nullptr;
};

// The projectile trigger system keeps one of these for the whole battle and refills it before
// every hit: a handler that needs it after returning copies it.
class ProjectileHitParam : public EventParamType {
public:
    Play::Entities::ICommonEntity* Entity = nullptr;
    platform::Transform* Transform = nullptr;
    std::string EffectId;
    ::MoveComponent* MoveComponent = nullptr;
};

class ProjectilePierceParam : public EventParamType {
public:
    ::ProjectileEntity* ProjectileEntity = nullptr;
    ::MoveComponent* MoveComponent = nullptr;
};

class ProjectileDestroyParam : public EventParamType {
public:
    ::ProjectileEntity* ProjectileEntity = nullptr;
};

// A generator created (with its movement) or destroyed (without).
class GeneratorParam : public EventParamType {
public:
    Play::Generator::AbstractGenerator* GeneratorEntity = nullptr;
    ::MoveComponent* MoveComponent = nullptr;
};

class OnTrapParam : public EventParamType {
public:
    ::TrapEntity* TrapEntity = nullptr;
};

}  // namespace QARVO::EventDisp
