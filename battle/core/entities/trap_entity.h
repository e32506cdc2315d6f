#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/core/components/component_markers.h"
#include "data/battle_records/common/damage_type.h"
#include "foundation/pool/ipoolable.h"
#include "platform/scene/vector3.h"

namespace QARVO::Play::Action::Property {
class AreaTemplate;
}

// A point on the field dropped by an event action: it waits for its life time and then leaves its
// destroy area behind. It has no scene object; its owner component carries its side.
class TrapEntity : public virtual QARVO::Play::Entities::IEntity,
                   public virtual QARVO::Play::Components::HasOwnerComponent,
                   public IPoolable,
                   public virtual QARVO::Play::Components::HasLifeTimeComponent {
public:
    int32_t OwnerSerial = 0;
    ::DamageType DamageType = DamageType::Undefined;
    platform::Vector3 Position;
    int32_t Angle = 0;
    std::string EffectId;
    float EffectScale = 1;
    bool IsTriggered = false;
    bool DestroyProcessed = false;

    void Set(int32_t ownerSerial, int32_t serial, float lifeTime, platform::Vector3 position, int32_t angle, std::string effectId,
             float effectScale, ::DamageType damageType);
    void SetTrigger(bool value) { IsTriggered = value; }
    void SetDestroyProcessed(bool value) { DestroyProcessed = value; }
    // The area this trap leaves when its life ends; each trap keeps the one it was placed with.
    void SetDestroyAreaTemplate(std::shared_ptr<const QARVO::Play::Action::Property::AreaTemplate> areaTemplate) {
        _destroyAreaTemplate = std::move(areaTemplate);
    }
    const std::shared_ptr<const QARVO::Play::Action::Property::AreaTemplate>& DestroyAreaTemplate() const {
        return _destroyAreaTemplate;
    }

    int32_t Serial() const override { return _serial; }
    // Stays _Undefined: the owner component carries the side.
    TeamType Team() const override { return TeamType::_Undefined; }
    float GetLifeTime() const override { return _lifeTime; }

    void OnPrepare() override {}
    void OnReturn() override {
        DestroyProcessed = false;
        _serial = 0;
        _destroyAreaTemplate.reset();
    }

private:
    int32_t _serial = 0;
    float _lifeTime = 0;
    std::shared_ptr<const QARVO::Play::Action::Property::AreaTemplate> _destroyAreaTemplate;
};
