/*
 * Turns an action record into the matching action object. Create has MakeOfKind try a fixed table
 * of makers, each of which accepts one record class, and then initialises the action the first
 * match built. A new kind needs its own entry in that table, or its records yield nullptr or the
 * action of a listed base class.
 */
#include "battle/abilities/actions/action_factory.h"

#include "battle/abilities/actions/active_event_action.h"
#include "battle/abilities/actions/buff_action.h"
#include "battle/abilities/actions/create_area_action.h"
#include "battle/abilities/actions/create_area_timing_action.h"
#include "battle/abilities/actions/create_area_to_target_buff_action.h"
#include "battle/abilities/actions/create_buff_to_target_buff_action.h"
#include "battle/abilities/actions/create_changeable_area_timing_action.h"
#include "battle/abilities/actions/create_generator_action.h"
#include "battle/abilities/actions/create_multi_area_timing_action.h"
#include "battle/abilities/actions/create_normal_attack_action.h"
#include "battle/abilities/actions/create_projectile_action.h"
#include "battle/abilities/actions/create_variable_area_timing_action.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

namespace {

// Builds TAction if the record is a TInfo or derives from it, and returns nullptr otherwise, which
// tells the loop to try the next kind.
template <class TAction, class TInfo>
std::shared_ptr<IAction> Make(int32_t index, const ActionInfo& actionInfo) {
    const auto* info = dynamic_cast<const TInfo*>(&actionInfo);
    return info != nullptr ? std::make_shared<TAction>(index, *info) : nullptr;
}

// In the order the kinds are tested: a record of a class derived from a listed one takes the first
// listed class it derives from.
std::shared_ptr<IAction> MakeOfKind(int32_t index, const ActionInfo& info) {
    using Maker = std::shared_ptr<IAction> (*)(int32_t, const ActionInfo&);
    // Order matters where record classes derive from one another: the entry for a derived class
    // has to stand before that of its base. If a record class derived from BuffActionInfo were
    // listed after it, its records would come out as plain BuffAction objects.
    static constexpr Maker kMakers[] = {
        &Make<CreateNormalAttackAction, CreateNormalAttackActionInfo>,
        &Make<CreateAreaAction, CreateAreaActionInfo>,
        &Make<CreateAreaTimingAction, CreateAreaTimingActionInfo>,
        &Make<CreateAreaToTargetBuffAction, CreateAreaToTargetBuffActionInfo>,
        &Make<CreateMultiAreaTimingAction, CreateMultiAreaTimingActionInfo>,
        &Make<CreateChangeableAreaTimingAction, CreateChangeableAreaTimingActionInfo>,
        &Make<CreateVariableAreaTimingAction, CreateVariableAreaTimingActionInfo>,
        &Make<CreateProjectileAction, CreateProjectileActionInfo>,
        &Make<BuffAction, BuffActionInfo>,
        &Make<CreateBuffToTargetBuffAction, CreateBuffToTargetBuffActionInfo>,
        &Make<ActiveEventAction, ActiveEventActionInfo>,
        &Make<CreateGeneratorAction, CreateGeneratorActionInfo>,
    };
    for (const Maker make : kMakers) {
        if (std::shared_ptr<IAction> action = make(index, info)) return action;
    }
    // No listed kind fits. Create passes this on as nullptr, so its callers have to check the
    // result.
    return nullptr;
}

}  // namespace

std::shared_ptr<IAction> ActionFactory::Create(int32_t index, std::shared_ptr<ActionContext> actionContext, const ActionInfo* actionInfo,
                                               ActorEntity* owner, int32_t containerIdx) {
    if (actionInfo == nullptr) return nullptr;
    std::shared_ptr<IAction> action = MakeOfKind(index, *actionInfo);
    if (action == nullptr) return nullptr;
    // Runs after construction because Init and the InitContext it leads to are virtual: kinds such
    // as AbstractDelayAction pick up their own view of the record there, and a call from a base
    // constructor would not reach those overrides. Until this returns, the action has no owner or
    // context.
    action->Init(owner, std::move(actionContext), actionInfo, containerIdx);
    return action;
}

}  // namespace QARVO::Play::Action
