/*
 * Hands the record's templates to the volley base and fires all of the record's shots from
 * Created.
 */
#include "battle/abilities/generators/projectile_generator.h"

#include "data/battle_records/generators/generator_info.h"

namespace QARVO::Play::Generator {

void Projectile::SetInfo(const ::GeneratorInfo* info) {
    AbstractGenerator::SetInfo(info);
    _onceInfo = dynamic_cast<const ::OnceProjectileInfo*>(info);
    // A null record or one of another kind empties the volley, so templates from an earlier record
    // cannot linger.
    if (_onceInfo == nullptr) return SetVolley(nullptr, nullptr, nullptr, nullptr);
    SetVolley(_onceInfo->projectileTemplate.get(), _onceInfo->destroyAreaTemplate.get(), _onceInfo->destroyProjectileTemplate.get(),
              &_onceInfo->destroyProjectileAttributes);
}

void Projectile::Created() {
    if (_onceInfo == nullptr || !HasMainProjectile()) return;
    FireAll(_onceInfo->projectileAttributes);
}

void Projectile::OnReturn() {
    ProjectileVolleyGenerator::OnReturn();
    _onceInfo = nullptr;
}

}  // namespace QARVO::Play::Generator
