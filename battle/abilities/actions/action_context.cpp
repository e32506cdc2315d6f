/*
 * Collects the systems and owner components that an actor's actions work with. The components are
 * looked up once, by the owner's serial, at construction and are not refreshed here, so the
 * owner's components should be registered before the context is built.
 */
#include "battle/abilities/actions/action_context.h"

#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/option_system.h"
#include "battle/core/systems/skill_system.h"

namespace QARVO::Play::Action {

ActionContext::ActionContext(GSystem::ManagerCacheSystem* cache, GSystem::SerialSystem* serialSystem, GSystem::EventSystem* eventSystem,
                             GSystem::SummonSystem* summonSystem, GSystem::AreaSystem* areaSystem, ActorEntity* owner)
    : Cache(cache), SerialSystem(serialSystem), EventSystem(eventSystem), SummonSystem(summonSystem), AreaSystem(areaSystem),
      Owner(owner) {
    // The system pointers and Owner are already stored at this point; only the three component
    // pointers stay null.
    if (cache == nullptr || owner == nullptr) return;
    const int32_t serial = owner->Serial();
    if (cache->MoveSystem() != nullptr) MoveComponent = cache->MoveSystem()->GetComponent(serial);
    if (cache->SkillSystem() != nullptr) SkillComponent = cache->SkillSystem()->GetComponent(serial);
    if (cache->OptionSystem() != nullptr) OptionComponent = cache->OptionSystem()->GetComponent(serial);
}

}  // namespace QARVO::Play::Action
