/*
 * Steps the AI components behind one shared delay, in an order shuffled anew on each step that
 * gets through. Every component is given a callback that restarts this delay.
 */
#include "battle/core/systems/ai_system.h"

#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/world/manual_system_group.h"
#include "foundation/collections/list_extension.h"

namespace QARVO::Play::GSystem {

void AISystem::OnCreate() {
    _managerCacheSystem = &Group().GetSystem<ManagerCacheSystem>();
    OnResetDelay();
}

void AISystem::InitComponent(Entities::IEntity& entity) {
    ComponentSystem::InitComponent(entity);
    AIComponent* component = GetComponent(Typed(entity));
    if (component == nullptr) return;
    component->InitContext({_managerCacheSystem, dynamic_cast<ActorEntity*>(&entity)}, [this] { OnResetDelay(); });
}

void AISystem::OnUpdate(float dt) {
    // The step that uses up the delay still returns: with 0.02 left and a dt of 0.02, components
    // first run on the next step.
    if (_skillDelay > 0) {
        _skillDelay -= dt;
        return;
    }
    _updateCacheList.clear();
    componentContainer.ForEach([this](const Components::HasAIComponent&, AIComponent& component) { _updateCacheList.push_back(&component); });
    // Only the copied list is shuffled, so the container keeps its own order.
    ListExtension::Shuffle(_updateCacheList, Group().RandomStream(BattleRandomStream::AICharacterShuffle));
    for (AIComponent* component : _updateCacheList) component->Update(dt);
}

}  // namespace QARVO::Play::GSystem
