/*
 * Ties each GeneratorClass value to a factory for the class that implements it, and hands these to
 * the generator system. A new kind needs its own line in RegisterGeneratorKinds.
 */
#include "battle/abilities/generators/generator_kinds.h"

#include <memory>

#include "battle/abilities/generators/area_generator.h"
#include "battle/abilities/generators/area_timing_generator.h"
#include "battle/abilities/generators/projectile_generator.h"
#include "battle/abilities/generators/projectile_per_entity_generator.h"
#include "battle/abilities/generators/projectile_timing_generator.h"
#include "battle/core/systems/generator_system.h"

namespace QARVO::Play::Generator {

namespace {

// The returned factory captures nothing and builds a fresh T on every call, so T must be default
// constructible; its record and context arrive later through SetInfo and Initialize.
template <class T>
GSystem::GeneratorSystem::Factory Make() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace

void RegisterGeneratorKinds(GSystem::GeneratorSystem& generatorSystem) {
    generatorSystem.SetGeneratorFactory(GeneratorClass::Area, Make<Area>());
    generatorSystem.SetGeneratorFactory(GeneratorClass::AreaTiming, Make<AreaTiming>());
    generatorSystem.SetGeneratorFactory(GeneratorClass::Projectile, Make<Projectile>());
    generatorSystem.SetGeneratorFactory(GeneratorClass::ProjectileTiming, Make<ProjectileTiming>());
    generatorSystem.SetGeneratorFactory(GeneratorClass::ProjectilePerEntity, Make<ProjectilePerEntity>());
}

}  // namespace QARVO::Play::Generator
