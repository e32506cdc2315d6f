#pragma once

#include "battle/core/world/base_system.h"

class MonsterEntity;

namespace QARVO::Play::GSystem {

// Holds monsters back at the characters they touch and runs suicide attacks.
class MonsterTriggerSystem : public BaseSystem {
public:
    // Starts the monster's suicide run: armed, a wind-up, then a rush at the characters.
    virtual void StartSuicideAttack(MonsterEntity& /*monster*/) {}
};

}  // namespace QARVO::Play::GSystem
