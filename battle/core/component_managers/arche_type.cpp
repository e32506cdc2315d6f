/*
 * Turns a list of component types into the ordered managers that serve one kind of entity. A
 * single static table pairs each component type with a function that fetches its manager from a
 * world's cache, and a type's position there is its sort key. The usual path is
 * ComponentTypesOrdered, then Create, then AddComponents and RemoveComponents for each entity. The
 * table holds no manager, so it can serve several worlds, while a created ArcheType is tied to
 * one.
 */
#include "battle/core/component_managers/arche_type.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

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
#include "battle/core/systems/action_system.h"
#include "battle/core/systems/ai_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/animation_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/character_trigger_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/invincible_system.h"
#include "battle/core/systems/life_time_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/option_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/skill_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/systems/trigger_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "foundation/type_name.h"

namespace QARVO::Play::GSystem {
namespace {

struct ArcheTypeContext {
    std::type_index type;
    // Takes the cache on each call because managers belong to a world and this table does not. A
    // plain function pointer allows only lambdas without captures.
    IComponentManager* (*GetManager)(const ManagerCacheSystem& cache);
};

// The lambdas in the table spell out IComponentManager* as their return type because conversion to
// this pointer type needs an exact match.
template <class TComponent>
ArcheTypeContext Context(IComponentManager* (*getManager)(const ManagerCacheSystem&)) {
    return {std::type_index(typeid(TComponent)), getManager};
}

// The registration order is the order in which every entity kind adds, initialises, releases and
// removes its components.
const std::vector<ArcheTypeContext>& Contexts() {
    // Built on the first call, so it does not depend on the order of static initialisation. Moving
    // a row changes the component order of each kind that sorts with ComponentTypesOrdered.
    static const std::vector<ArcheTypeContext> contexts{
        Context<StatusComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.StatusSystem(); }),
        Context<AliveComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.AliveSystem(); }),
        Context<EventComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.EventSystem(); }),
        Context<ActionComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.ActionSystem(); }),
        Context<BuffComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.BuffSystem(); }),
        Context<SkillComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.SkillSystem(); }),
        Context<InvincibleComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.InvincibleSystem(); }),
        Context<LifeTimeComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.LifeTimeSystem(); }),
        Context<MoveComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.MoveSystem(); }),
        Context<OptionComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.OptionSystem(); }),
        Context<OwnerComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.OwnerSystem(); }),
        Context<TriggerComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.TriggerSystem(); }),
        Context<CharacterTriggerComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.CharacterTriggerSystem(); }),
        Context<AnimationComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.AnimationSystem(); }),
        Context<AIComponent>([](const ManagerCacheSystem& cache) -> IComponentManager* { return cache.AISystem(); }),
    };
    return contexts;
}

// Position of the type in the table, or -1 when it has no row: StatusComponent gives 0,
// BuffComponent 4 and SkillComponent 5.
int RegistrationIndex(std::type_index type) {
    const auto& contexts = Contexts();
    auto found = std::find_if(contexts.begin(), contexts.end(), [&](const ArcheTypeContext& context) { return context.type == type; });
    return found == contexts.end() ? -1 : static_cast<int>(found - contexts.begin());
}

}  // namespace

ArcheType::ComponentTypeList ArcheType::ComponentTypesRegistered() {
    ComponentTypeList types;
    for (const ArcheTypeContext& context : Contexts()) types.push_back(context.type);
    return types;
}

// A list of Skill, Status and Buff has indices 5, 0 and 4 and comes back as Status, Buff, Skill.
// Duplicates are kept, and Create would then list that manager twice.
ArcheType::ComponentTypeList ArcheType::ComponentTypesOrdered(ComponentTypeList types) {
    std::stable_sort(types.begin(), types.end(),
                     [](std::type_index left, std::type_index right) { return RegistrationIndex(left) < RegistrationIndex(right); });
    return types;
}

// Keeps the order it is given, so a caller that wants registration order sorts first. The managers
// are gathered before the ArcheType is made, so a type that fails leaves nothing half built.
ArcheType ArcheType::Create(const ManagerCacheSystem& managerCacheSystem, const ComponentTypeList& types) {
    std::vector<IComponentManager*> managers;
    for (std::type_index type : types) {
        const int index = RegistrationIndex(type);
        // Has to come before the cast below, which would turn -1 into a huge index.
        if (index < 0) throw std::invalid_argument("Component[" + TypeName(type) + "] not registered! please check ArcheType.");
        IComponentManager* manager = Contexts()[static_cast<size_t>(index)].GetManager(managerCacheSystem);
        // Checked here, a missing manager stops the setup instead of becoming a null call on the
        // first entity.
        if (!manager) throw std::logic_error("the battle world has no manager for " + TypeName(type));
        managers.push_back(manager);
    }
    return ArcheType(std::move(managers));
}

void ArcheType::AddComponents(Entities::IEntity& entity) const {
    for (IComponentManager* manager : _componentManagers) manager->AddComponent(entity);
    for (IComponentManager* manager : _componentManagers) manager->InitComponent(entity);
}

// Both passes run forward, in the same order as adding, not in reverse. The second pass starts
// only after the last release, so a release can still look up the entity's other components.
void ArcheType::RemoveComponents(Entities::IEntity& entity) const {
    for (IComponentManager* manager : _componentManagers) manager->ReleaseComponent(entity);
    for (IComponentManager* manager : _componentManagers) manager->RemoveComponent(entity);
}

}  // namespace QARVO::Play::GSystem
