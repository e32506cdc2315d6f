#pragma once

#include <cstdint>

#include "battle/abilities/generators/abstract_generator.h"

class CharacterEntity;
class TotemInfo;

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;

// The totem placer of one party character: a character with a totem definition drops up to its
// AddCount totem generators where it stands.
//
// Lifetime: the cache and the character belong to the battle world, the definition to the design
// data store; the battle HUD makes one per character card and drops it with the battle.
class CreateTotem : public Generator::IGeneratorConstructor {
public:
    CreateTotem(ManagerCacheSystem* cache, CharacterEntity* character, const ::TotemInfo* totemInfo);

    bool CanUseTotem() const { return _totemCount > 0; }
    // Places one totem; nothing without a definition or without totems left.
    void SpawnTotem();
    Generator::GeneratorContext GetGeneratorContext() override;

private:
    ManagerCacheSystem* _cache = nullptr;
    CharacterEntity* _character = nullptr;
    const ::TotemInfo* _totemInfo = nullptr;
    int32_t _totemCount = 0;
};

}  // namespace QARVO::Play::GSystem
