/*
 * Registers the generator record kinds in their family table and lists the effects each kind
 * refers to. Every EffectList here starts from BaseEffectList and then appends what the record
 * lookup adds for the area or projectile id of each template the kind holds.
 */
#include "battle/abilities/records/generators/generator_info.h"

#include "battle/abilities/records/common/record_lookup.h"
#include "data/json/make_poly_family_table.h"

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new record kind has to be added to this type list to be part of it.
const PolyFamilyTable<GeneratorInfo>& PolyFamily<GeneratorInfo>::Table() {
    static const auto table = MakePolyFamilyTable<GeneratorInfo, NullGeneratorInfo, OnceAreaInfo, AreaTimingInfo, OnceProjectileInfo,
                                                  ProjectileTimingInfo, OnceProjectilePerEntityInfo>();
    return table;
}

namespace {

// An unset template adds nothing, so the callers pass optional templates without checking them.
void AddArea(std::vector<std::string>& list, const std::shared_ptr<ActionProperty::AreaTemplate>& area) {
    if (area) BattleRecords::AddAreaEffects(list, area->AreaId);
}

void AddProjectile(std::vector<std::string>& list, const std::shared_ptr<ActionProperty::ProjectileTemplate>& projectile) {
    if (projectile) BattleRecords::AddProjectileEffects(list, projectile->ProjectileId);
}

}  // namespace

std::vector<std::string> OnceAreaInfo::EffectList() const {
    auto list = BaseEffectList();
    AddArea(list, AreaTemplate);
    AddArea(list, SubAreaTemplate);
    return list;
}

std::vector<std::string> AreaTimingInfo::EffectList() const {
    auto list = BaseEffectList();
    AddArea(list, AreaTemplate);
    AddArea(list, SubAreaTemplate);
    return list;
}

// The effects of what the main projectile leaves behind are listed too, after its own.
std::vector<std::string> OnceProjectileInfo::EffectList() const {
    auto list = BaseEffectList();
    AddProjectile(list, projectileTemplate);
    AddProjectile(list, destroyProjectileTemplate);
    AddArea(list, destroyAreaTemplate);
    return list;
}

std::vector<std::string> ProjectileTimingInfo::EffectList() const {
    auto list = BaseEffectList();
    AddProjectile(list, ProjectileTemplate);
    AddProjectile(list, DestroyProjectileTemplate);
    AddArea(list, DestroyAreaTemplate);
    return list;
}

std::vector<std::string> OnceProjectilePerEntityInfo::EffectList() const {
    auto list = BaseEffectList();
    AddProjectile(list, projectileTemplate);
    AddArea(list, destroyAreaTemplate);
    return list;
}
