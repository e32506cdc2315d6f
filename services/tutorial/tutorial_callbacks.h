#pragma once

namespace QARVO::Server::Service {

// What the tutorial records call back in the tutorial manager once a completion is cached.
class ITutorialCallbacks {
public:
    virtual ~ITutorialCallbacks() = default;
    virtual void OnCompleteTutorial() = 0;
    virtual void OnCompleteSubTutorial() = 0;
};

}  // namespace QARVO::Server::Service
