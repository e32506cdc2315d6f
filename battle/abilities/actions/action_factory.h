#pragma once

#include <cstdint>
#include <memory>

#include "battle/abilities/actions/iaction.h"

class ActionInfo;
class ActorEntity;

namespace QARVO::Play::Action {

class ActionContext;

// Makes the runtime action of an action record's kind, set up for its owner and container.
class ActionFactory {
public:
    // The new action; none for an absent record or a kind this battle has no runtime action for.
    static std::shared_ptr<IAction> Create(int32_t index, std::shared_ptr<ActionContext> actionContext, const ActionInfo* actionInfo,
                                           ActorEntity* owner, int32_t containerIdx);
};

}  // namespace QARVO::Play::Action
