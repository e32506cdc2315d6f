#pragma once

#include <cstdint>
#include <memory>

class CharacterEntity;
class AliveComponent;
class MoveComponent;

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

namespace QARVO::Play::View::GamePlayCharacter {

// How a HUD widget holds its party character: the world's system cache, the world's token and the
// character's serial, taken when the widget is filled. Widgets outlive battles and their delayed
// steps run later; everything here answers none once the world or the character has gone.
//
// Lifetime: what the accessors hand out is valid until the end of the current frame.
class HudCharacterBinding {
public:
    HudCharacterBinding() = default;
    HudCharacterBinding(GSystem::ManagerCacheSystem* cache, CharacterEntity* character);

    // The world's systems, or nullptr once the world has gone.
    GSystem::ManagerCacheSystem* Cache() const;
    // The character while it is still the one bound and registered in its world.
    CharacterEntity* Character() const;
    AliveComponent* Alive() const;
    ::MoveComponent* Move() const;
    // The character as it was bound, for comparisons only; never dereferenced by the widgets once gone.
    const CharacterEntity* Bound() const { return _character; }
    int32_t Serial() const { return _serial; }

private:
    GSystem::ManagerCacheSystem* _cache = nullptr;
    std::weak_ptr<int32_t> _world;
    CharacterEntity* _character = nullptr;
    int32_t _serial = 0;
};

}  // namespace QARVO::Play::View::GamePlayCharacter
