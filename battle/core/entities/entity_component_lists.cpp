/*
 * Names the component types that make up each of five entity kinds and turns such a list into an
 * archetype for a given manager cache. Each list is a function-local static, built on the first
 * call and returned by const reference, so callers share one object that stays valid while the
 * program runs. CreateArcheType takes any of these lists, so adding a component to a kind means
 * editing only its list here.
 */
#include "battle/core/entities/entity_component_lists.h"

#include "battle/core/components/action_component.h"
#include "battle/core/components/ai_component.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/animation_component.h"
#include "battle/core/components/buff_component.h"
#include "battle/core/components/character_trigger_component.h"
#include "battle/core/components/event_component.h"
#include "battle/core/components/invincible_component.h"
#include "battle/core/components/life_time_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/option_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/components/skill_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/components/trigger_component.h"

namespace EntityComponentLists {

// The nine types of Monster plus Action, Skill, Option, AI and CharacterTrigger.
const ArcheType::ComponentTypeList& Character() {
    static const auto list =
        ArcheType::TypesOf<AliveComponent, OwnerComponent, TriggerComponent, EventComponent, BuffComponent, InvincibleComponent,
                           ActionComponent, SkillComponent, MoveComponent, StatusComponent, OptionComponent, AnimationComponent,
                           AIComponent, CharacterTriggerComponent>();
    return list;
}

const ArcheType::ComponentTypeList& Monster() {
    static const auto list = ArcheType::TypesOf<AliveComponent, OwnerComponent, TriggerComponent, EventComponent, StatusComponent,
                                                BuffComponent, InvincibleComponent, MoveComponent, AnimationComponent>();
    return list;
}

const ArcheType::ComponentTypeList& Area() {
    static const auto list =
        ArcheType::TypesOf<LifeTimeComponent, TriggerComponent, EventComponent, OwnerComponent, MoveComponent, StatusComponent>();
    return list;
}

// Holds the same six types as Area in another sequence; the difference has no effect on the
// archetype, since CreateArcheType orders the list.
const ArcheType::ComponentTypeList& Projectile() {
    static const auto list =
        ArcheType::TypesOf<MoveComponent, TriggerComponent, LifeTimeComponent, EventComponent, OwnerComponent, StatusComponent>();
    return list;
}

// No Move, Status, Trigger or Event here, so a trap neither moves nor takes part in contacts.
const ArcheType::ComponentTypeList& Trap() {
    static const auto list = ArcheType::TypesOf<OwnerComponent, LifeTimeComponent>();
    return list;
}

ArcheType CreateArcheType(const QARVO::Play::GSystem::ManagerCacheSystem& cache, const ArcheType::ComponentTypeList& components) {
    return ArcheType::Create(cache, ArcheType::ComponentTypesOrdered(components));
}

}  // namespace EntityComponentLists
