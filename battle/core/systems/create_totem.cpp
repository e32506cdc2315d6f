/*
 * Spends a character's fixed allowance of totems, creating one generator at the character's
 * current position for each. The allowance is read from the definition once, at construction, and
 * the object passes itself along as the generator's constructor, answering context requests with
 * the same cache and character.
 */
#include "battle/core/systems/create_totem.h"

#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/generator_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/serial_system.h"
#include "data/static_data/totem_info.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {

CreateTotem::CreateTotem(ManagerCacheSystem* cache, CharacterEntity* character, const ::TotemInfo* totemInfo)
    : _cache(cache), _character(character), _totemInfo(totemInfo), _totemCount(totemInfo != nullptr ? totemInfo->AddCount : 0) {}

void CreateTotem::SpawnTotem() {
    if (_totemInfo == nullptr || _totemCount <= 0 || _cache == nullptr || _character == nullptr) return;
    const int32_t serial = _cache->SerialSystem()->Issue();
    // Without a scene object the position keeps its default value; with one, only x and y are
    // taken.
    Vector2 position;
    if (const platform::SceneObject* object = _character->RuntixObject()) {
        const platform::Vector3 at = object->GetTransform().Position();
        position = {at.x, at.y};
    }
    _cache->GeneratorSystem()->InternalCreate(serial, _character->Serial(), _totemInfo->GeneratorId, position, 0, this, DamageType::Undefined);
    // With an AddCount of 2, two calls place a totem and the third stops at the guard above.
    _totemCount -= 1;
}

Generator::GeneratorContext CreateTotem::GetGeneratorContext() { return {_cache, _character}; }

}  // namespace QARVO::Play::GSystem
