/*
 * Sets up which battle layers may collide and moves object trees onto them by layer name.
 */
#include "battle/core/world/battle_physics_layers.h"

#include <string>

#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {
namespace {

void Ignore(platform::PhysicsLayers& layers, int a, int b) {
    // Only a real change moves the matrix version, which rebuilds every fixture at the next step.
    if (layers.Collides(a, b)) layers.IgnoreCollision(a, b);
}

void PutOnLayer(platform::SceneObject& object, int layer) {
    if (object.Layer() != layer) object.SetLayer(layer);
    // Children are visited even when the parent already lies on the layer, since a child may still
    // be on another one.
    for (platform::SceneObject* child : object.Children()) PutOnLayer(*child, layer);
}

}  // namespace

void BattlePhysicsLayers::Apply(platform::PhysicsLayers& layers) {
    layers.SetName(kCharacterIndex, std::string(kCharacter));
    layers.SetName(kMonsterIndex, std::string(kMonster));
    layers.SetName(kAreaIndex, std::string(kArea));
    layers.SetName(kProjectileIndex, std::string(kProjectile));
    // Only these four pairs are switched off; a pair not listed, such as character with monster,
    // keeps its setting in the matrix.
    Ignore(layers, kMonsterIndex, kMonsterIndex);
    Ignore(layers, kAreaIndex, kAreaIndex);
    Ignore(layers, kAreaIndex, kProjectileIndex);
    Ignore(layers, kProjectileIndex, kProjectileIndex);
}

// The name is resolved in the current physics world, so Apply must have named its layers first;
// "Monster" then gives 9. A negative index means an unknown name and leaves the object alone.
void BattlePhysicsLayers::PutOn(platform::SceneObject& object, std::string_view layerName) {
    platform::PhysicsWorld* physics = platform::PhysicsWorld::Current();
    if (physics == nullptr) return;
    const int layer = physics->Layers().NameToLayer(layerName);
    if (layer >= 0) PutOnLayer(object, layer);
}

}  // namespace QARVO::Play::GSystem
