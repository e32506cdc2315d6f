#pragma once

#include "platform/async/task.h"
#include "player/db/tutorial_type.h"
#include "services/base_service.h"
#include "services/tutorial/tutorial_callbacks.h"

class ServerTime;

namespace QARVO::Server::Service {

// Records the completed main and sub tutorials in the player's "Tutorial" and "SubTutorial"
// documents and tells the tutorial manager, before the commit. A kind completed before is refused
// through ErrorLog and changes nothing. Main thread only.
//
// Lifetime: `callbacks` (may be null) and `clock` must outlive the service.
class TutorialService : public BaseService {
public:
    TutorialService(const ServerTime& clock, ITutorialCallbacks* callbacks) : clock_(clock), callbacks_(callbacks) {}

    // A skipped tutorial is recorded without the callback. Fails when the commit fails; the
    // completion stays cached.
    platform::Task<void> CompleteTutorial(TutorialType tutorialType, bool isSkip);
    platform::Task<void> CompleteSubTutorial(SubTutorialType tutorialType);

private:
    const ServerTime& clock_;
    ITutorialCallbacks* callbacks_;
};

}  // namespace QARVO::Server::Service
