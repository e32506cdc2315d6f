/*
 * Registers the concrete generator types for polymorphic reading and works out which effects each
 * of them may show. Every EffectList here goes through one of two helpers, one for area generators
 * and one for projectile generators, which start from the base effect and append what each
 * template's record contributes. Only templates are consulted, so timings and shot attributes have
 * no influence on the result.
 */
#include "data/battle_records/generators/generator_info.h"

#include "data/battle_records/common/record_lookup.h"
#include "data/json/make_poly_family_table.h"

const PolyFamilyTable<GeneratorInfo>& PolyFamily<GeneratorInfo>::Table() {
    // Made once, on the first call. NullGeneratorInfo is a member as well, so a record can hold a
    // generator that has no runtime class.
    static const auto table = MakePolyFamilyTable<GeneratorInfo, NullGeneratorInfo, OnceAreaInfo, AreaTimingInfo, OnceProjectileInfo,
                                                  ProjectileTimingInfo, OnceProjectilePerEntityInfo>();
    return table;
}

namespace {

// A null template adds nothing. Otherwise the lookup appends to the list in place, so the order of
// calls is the order of the effects.
void AddArea(std::vector<std::string>& list, const std::shared_ptr<ActionProperty::AreaTemplate>& area) {
    if (area) BattleRecords::AddAreaEffects(list, area->AreaId);
}

void AddProjectile(std::vector<std::string>& list, const std::shared_ptr<ActionProperty::ProjectileTemplate>& projectile) {
    if (projectile) BattleRecords::AddProjectileEffects(list, projectile->ProjectileId);
}

// The base effect, then an area and a sub-area.
std::vector<std::string> AreaPairEffects(const GeneratorInfo& generator, const std::shared_ptr<ActionProperty::AreaTemplate>& area,
                                         const std::shared_ptr<ActionProperty::AreaTemplate>& subArea) {
    // The list starts with exactly one entry, the base effect, even when that is an empty string.
    auto list = generator.BaseEffectList();
    AddArea(list, area);
    AddArea(list, subArea);
    return list;
}

// The base effect, then the projectile, the projectile left when it ends and the area left then.
std::vector<std::string> ProjectileSetEffects(const GeneratorInfo& generator,
                                              const std::shared_ptr<ActionProperty::ProjectileTemplate>& projectile,
                                              const std::shared_ptr<ActionProperty::ProjectileTemplate>& destroyProjectile,
                                              const std::shared_ptr<ActionProperty::AreaTemplate>& destroyArea) {
    auto list = generator.BaseEffectList();
    AddProjectile(list, projectile);
    AddProjectile(list, destroyProjectile);
    AddArea(list, destroyArea);
    return list;
}

}  // namespace

std::vector<std::string> OnceAreaInfo::EffectList() const { return AreaPairEffects(*this, AreaTemplate, SubAreaTemplate); }
std::vector<std::string> AreaTimingInfo::EffectList() const { return AreaPairEffects(*this, AreaTemplate, SubAreaTemplate); }

std::vector<std::string> OnceProjectileInfo::EffectList() const {
    return ProjectileSetEffects(*this, projectileTemplate, destroyProjectileTemplate, destroyAreaTemplate);
}

std::vector<std::string> ProjectileTimingInfo::EffectList() const {
    return ProjectileSetEffects(*this, ProjectileTemplate, DestroyProjectileTemplate, DestroyAreaTemplate);
}

std::vector<std::string> OnceProjectilePerEntityInfo::EffectList() const {
    // This type has no projectile left at the end, so null goes in that place and AddProjectile
    // skips it; the list is then base, projectile, destroy area.
    return ProjectileSetEffects(*this, projectileTemplate, nullptr, destroyAreaTemplate);
}
