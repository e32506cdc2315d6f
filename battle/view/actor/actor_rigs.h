#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/view/actor/sprite_animator.h"

namespace QARVO::Play::Actor {

// The actors' sprite sheets of the content (atlas "ActorRigAtlas", clip table anim/ActorRigs.json),
// read once. A sheet is named after the actor's sprite: "character_{id}" or "mons_{id}".
class ActorRigs {
public:
    // The clips of the sheet; none when the content has no rigs or no sheet of that name.
    static std::vector<SpriteClip> ClipsOf(const std::string& sheet);
};

}  // namespace QARVO::Play::Actor
