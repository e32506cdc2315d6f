#pragma once

#include "battle/core/presentation/actor_direction_controller.h"

namespace platform {
class Collider2D;
}

// The presentation controller of a character's scene object: its model and its two colliders, the
// body that meets monsters and the centre that counts the monsters touching the character.
//
// Lifetime: the colliders belong to the controller's scene object.
class CharacterController : public ActorDirectionController {
public:
    virtual platform::Collider2D* BodyCollider() const = 0;
    virtual platform::Collider2D* CenterCollider() const = 0;
};

// The presentation controller of a monster's scene object; a monster may lack a centre collider.
class MonsterController : public ActorDirectionController {
public:
    virtual platform::Collider2D* BodyCollider() const = 0;
    // nullptr when the monster has none.
    virtual platform::Collider2D* CenterCollider() const = 0;
    // The monster has started its suicide run and takes the suicide colour.
    virtual void ChangeSuicideColor() {}
};
