#pragma once

#include "player/db/tutorial_type.h"

namespace QARVO::Lobby {

// Records completions in the player's tutorial documents. The recording adds the kind to MyInfo's
// completed lists and, unless skipped or already there, calls the manager back before the write.
class ITutorialRecords {
public:
    virtual ~ITutorialRecords() = default;
    virtual void CompleteTutorial(TutorialType type, bool isSkip) = 0;
    virtual void CompleteSubTutorial(SubTutorialType type) = 0;
};

}  // namespace QARVO::Lobby
