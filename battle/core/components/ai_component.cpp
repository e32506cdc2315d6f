/*
 * Requests automatic skill use for a character on auto play. Update goes through a row of checks,
 * picks a skill that is ready and sends a UseAutoSkill message; it starts no skill itself.
 * InitContext has to supply the cache and the entity first, and after OnReturn Update does nothing
 * until that happens again.
 */
#include "battle/core/components/ai_component.h"

#include <memory>

#include "battle/core/components/skill_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/ai_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/skill_system.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"

void AIComponent::InitContext(AIContext context, std::function<void()> onResetDelay) {
    _context = context;
    _onResetDelay = std::move(onResetDelay);
}

void AIComponent::OnReturn() {
    _context = {};
    _onResetDelay = nullptr;
}

void AIComponent::Update(float /*dt*/) {
    const QARVO::Play::GSystem::ManagerCacheSystem* cache = _context.Cache;
    ActorEntity* actor = _context.Entity;
    if (cache == nullptr || actor == nullptr || cache->AISystem() == nullptr) return;
    const QARVO::Play::GSystem::AISystem& ai = *cache->AISystem();
    // The delay is read from the AI system, not counted here, which is why dt is unused.
    if (ai.SkillDelay() > 0) return;
    if (actor->IsStopMove || !actor->IsAutoPlay || actor->ActorType() != ::ActorType::Character) return;
    const SkillComponent* skills = cache->SkillSystem() != nullptr ? cache->SkillSystem()->GetComponent(actor->Serial()) : nullptr;
    if (skills == nullptr || skills->UsingSkill()) return;

    // Attack stands for no request. With skill 1 not complete and skill 2 complete, an unready cut
    // scene leaves Attack, so nothing is sent.
    ActionType request = ActionType::Attack;
    if (skills->IsComplete(1)) {
        request = ActionType::Skill_1;
    } else if (skills->IsComplete(2) && ai.IsCutSceneReady()) {
        request = ActionType::Skill_2;
    }
    if (request == ActionType::Attack) return;

    auto param = std::make_shared<QARVO::EventDisp::UseAutoSkillParam>();
    param->CharacterId = actor->Id;
    param->ActionType = request;
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::UseAutoSkill, param);
    // Reached only after a request, so an update that sends nothing never resets the delay.
    if (_onResetDelay) _onResetDelay();
}
