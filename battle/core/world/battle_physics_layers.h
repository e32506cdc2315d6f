#pragma once

#include <string_view>

namespace platform {
class PhysicsLayers;
class SceneObject;
}  // namespace platform

namespace QARVO::Play::GSystem {

// The collision layers of a battle. Actors lie on the layer named after their actor type; the hit
// shapes of areas and projectiles on their own layers. Anything else stays on "Default", which
// touches every layer.
struct BattlePhysicsLayers {
    static constexpr std::string_view kCharacter = "Character";
    static constexpr std::string_view kMonster = "Monster";
    static constexpr std::string_view kArea = "Area";
    static constexpr std::string_view kProjectile = "Projectile";

    static constexpr int kCharacterIndex = 8;
    static constexpr int kMonsterIndex = 9;
    static constexpr int kAreaIndex = 10;
    static constexpr int kProjectileIndex = 11;

    // Names the battle layers and lets through only the pairs whose contacts the battle acts on:
    // a contact only counts where the other side is an actor, and a monster only acts on characters,
    // so monster with monster, and areas and projectiles among themselves, never meet. Applying it
    // again changes nothing.
    static void Apply(platform::PhysicsLayers& layers);

    // Puts the object and its children on the named layer of the current physics world; nothing when
    // there is no world or no such layer.
    static void PutOn(platform::SceneObject& object, std::string_view layerName);
};

}  // namespace QARVO::Play::GSystem
