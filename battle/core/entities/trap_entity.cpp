/*
 * Fills a trap taken from the pool; its destroy area comes separately through
 * SetDestroyAreaTemplate.
 */
#include "battle/core/entities/trap_entity.h"

#include "data/battle_records/templates/area_template.h"

void TrapEntity::Set(int32_t ownerSerial, int32_t serial, float lifeTime, platform::Vector3 position, int32_t angle, std::string effectId,
                     float effectScale, ::DamageType damageType) {
    DestroyProcessed = false;
    OwnerSerial = ownerSerial;
    _serial = serial;
    _lifeTime = lifeTime;
    Position = position;
    Angle = angle;
    EffectId = std::move(effectId);
    EffectScale = effectScale;
    DamageType = damageType;
    // OnReturn leaves this flag as it was, so it is cleared here.
    IsTriggered = false;
}
