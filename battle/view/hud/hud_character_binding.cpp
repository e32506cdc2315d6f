/*
 * Checks on each access that the world and the character bound to a widget still exist. Cache
 * tests the world's token, Character adds the actor registry, and Alive and Move build on both.
 */
#include "battle/view/hud/hud_character_binding.h"

#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"

namespace QARVO::Play::View::GamePlayCharacter {

HudCharacterBinding::HudCharacterBinding(GSystem::ManagerCacheSystem* cache, CharacterEntity* character)
    : _cache(cache), _character(character), _serial(character != nullptr ? character->Serial() : 0) {
    // Without an event system the token stays empty, which counts as expired, so the accessors
    // answer none.
    if (cache != nullptr && cache->EventSystem() != nullptr) _world = cache->EventSystem()->WorldToken();
}

GSystem::ManagerCacheSystem* HudCharacterBinding::Cache() const { return _world.expired() ? nullptr : _cache; }

CharacterEntity* HudCharacterBinding::Character() const {
    GSystem::ManagerCacheSystem* cache = Cache();
    if (cache == nullptr || cache->ActorSystem() == nullptr || _character == nullptr) return nullptr;
    // The registry is asked by serial before the pointer is followed: an actor that has left no
    // longer matches, so its memory is not read.
    if (cache->ActorSystem()->Get(_serial) != _character || !_character->IsValid) return nullptr;
    return _character;
}

AliveComponent* HudCharacterBinding::Alive() const {
    CharacterEntity* character = Character();
    // Character() has just proved the cache non-null, so it can be used here without another
    // check.
    if (character == nullptr || Cache()->AliveSystem() == nullptr) return nullptr;
    return Cache()->AliveSystem()->GetComponent(*character);
}

::MoveComponent* HudCharacterBinding::Move() const {
    CharacterEntity* character = Character();
    if (character == nullptr || Cache()->MoveSystem() == nullptr) return nullptr;
    return Cache()->MoveSystem()->GetComponent(*character);
}

}  // namespace QARVO::Play::View::GamePlayCharacter
