#pragma once

#include "foundation/event_disp/params/action_type.h"

class ActionContainerData;
class CharacterData;
class CharacterEntity;

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;

// What using a skill slot does to the battle, whoever uses it (a tap on its button, automatic play).
class SkillUse {
public:
    // The slow motion an ultimate starts: the engine time scale eases to this over that many seconds.
    static constexpr float kUltTimeScale = 0.3f;
    static constexpr float kUltTimeScaleDuration = 0.8f;

    // The record of the slot at the character's rank, or nullptr when the rank has no skill there.
    static const ActionContainerData* RankSkill(const CharacterData* data, int32_t rank, ActionType slot);

    // Uses the slot at once: the character's running actions stop, the slot's container starts with
    // force and the skill-use triggers fire; an ultimate announces its cut-in and starts the slow
    // motion. Gives the character's record, or nullptr when the triggers ended the character.
    static const CharacterData* Use(ManagerCacheSystem& cache, CharacterEntity& character, ActionType slot);
};

}  // namespace QARVO::Play::GSystem
