#pragma once

#include "player/db/tutorial_type.h"

namespace QARVO::Play::Wave {

// The battle's way into the tutorials: a wave start asks for the skill tutorials. The tutorial
// manager fills it in; a battle without one starts none.
class IBattleTutorialSteps {
public:
    virtual ~IBattleTutorialSteps() = default;
    virtual void StartTutorial(::TutorialType type) = 0;
};

}  // namespace QARVO::Play::Wave
