#pragma once

#include <cstdint>
#include <string>

#include "battle/abilities/buffs/buff_context.h"
#include "battle/abilities/buffs/buff_key.h"
#include "battle/core/entities/entity.h"

class ActorEntity;

// A timed effect held by a battle entity. A buff is a battle entity itself, registered under its
// own serial while it is held.
class IBuff : public virtual QARVO::Play::Entities::IEntity {
public:
    virtual const std::string& GetBuffId() const = 0;
    virtual int32_t GetBuffIconId() const = 0;
    virtual const std::string& GetBuffMessage() const = 0;
    virtual int32_t GetCasterSerial() const = 0;
    virtual int32_t GetOwnerSerial() const = 0;
    // The actor registered under the caster serial; nullptr when none is.
    virtual ActorEntity* GetCasterOwner() const = 0;
    virtual const BuffKey& GetBuffKey() const = 0;
    virtual float GetDurationSeconds() const = 0;
    virtual float GetElapsedSeconds() const = 0;
    virtual bool IsEnded() const = 0;
    virtual void InitContext(const QARVO::Play::GSystem::BuffContext& context) = 0;
    virtual void Init(int32_t serial, ActorEntity* caster, const QARVO::Play::GSystem::BuffContext& context, const BuffKey& key) = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Reset(int32_t casterSerial) = 0;
    virtual void OnAttach() = 0;
    virtual void OnDetach() = 0;
};
