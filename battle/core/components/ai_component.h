#pragma once

#include <functional>

#include "battle/core/components/icomponent.h"

class ActorEntity;

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

struct AIContext {
    QARVO::Play::GSystem::ManagerCacheSystem* Cache = nullptr;
    // nullptr for an entity that is no actor.
    ActorEntity* Entity = nullptr;
};

// Automatic play of a character: once the AI system's shared pause has run out, it asks for the
// first charged skill (the skill before the ultimate, the ultimate only while the cut-in can show)
// and restarts the pause.
class AIComponent : public QARVO::Play::GSystem::IComponent {
public:
    void InitContext(AIContext context, std::function<void()> onResetDelay);
    void OnReturn();
    void Update(float dt);

private:
    AIContext _context;
    std::function<void()> _onResetDelay;
};
