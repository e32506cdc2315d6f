#pragma once

class ActorEntity;
class MoveComponent;
class OptionComponent;
class SkillComponent;

namespace QARVO::Play::GSystem {
class AreaSystem;
class EventSystem;
class ManagerCacheSystem;
class SerialSystem;
class SummonSystem;
}  // namespace QARVO::Play::GSystem

namespace QARVO::Play::Action {

// What the actions of one actor share: the world's systems they work with, the owner and the owner's
// movement, skill slots and option cards (each nullptr when absent).
//
// Lifetime: everything it points at belongs to the battle world; the owner's action component keeps
// the context through its actions.
class ActionContext {
public:
    ActionContext(GSystem::ManagerCacheSystem* cache, GSystem::SerialSystem* serialSystem, GSystem::EventSystem* eventSystem,
                  GSystem::SummonSystem* summonSystem, GSystem::AreaSystem* areaSystem, ActorEntity* owner);

    GSystem::ManagerCacheSystem* Cache = nullptr;
    GSystem::SerialSystem* SerialSystem = nullptr;
    GSystem::EventSystem* EventSystem = nullptr;
    GSystem::SummonSystem* SummonSystem = nullptr;
    GSystem::AreaSystem* AreaSystem = nullptr;
    ActorEntity* Owner = nullptr;
    ::MoveComponent* MoveComponent = nullptr;
    ::SkillComponent* SkillComponent = nullptr;
    ::OptionComponent* OptionComponent = nullptr;
};

}  // namespace QARVO::Play::Action
