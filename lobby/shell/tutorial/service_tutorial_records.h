#pragma once

#include "lobby/shell/tutorial/tutorial_records.h"
#include "services/tutorial/tutorial_callbacks.h"
#include "services/tutorial/tutorial_service.h"

namespace QARVO::Lobby {

// Records completions through the tutorial service, without waiting for the write; a failed write
// is logged and not retried (the cached record already counts the tutorial as done).
//
// Lifetime: `clock` outlives the records.
class ServiceTutorialRecords final : public ITutorialRecords, public Server::Service::ITutorialCallbacks {
public:
    explicit ServiceTutorialRecords(const ServerTime& clock) : service_(clock, this) {}

    void CompleteTutorial(TutorialType type, bool isSkip) override;
    void CompleteSubTutorial(SubTutorialType type) override;
    void OnCompleteTutorial() override;
    void OnCompleteSubTutorial() override;

private:
    Server::Service::TutorialService service_;
};

}  // namespace QARVO::Lobby
