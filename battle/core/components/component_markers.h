#pragma once

#include <vector>

#include "battle/abilities/events/event_data.h"
#include "battle/core/entities/actor_type.h"
#include "battle/core/entities/entity.h"
#include "foundation/event_disp/params/action_type.h"

class ActionContainerInfo;
class EventInfo;
class MoveInfo;
class StatusComponent;
class TriggerDelegate;

// An entity that carries a component kind implements that kind's marker; the kind's manager accepts
// only such entities, and the marker names what the component needs of its entity.
namespace QARVO::Play::Components {

class HasStatusComponent : public virtual Entities::IEntity {
public:
    // Fills the new, empty stat table with the entity's own stats.
    virtual void InitStatusComponent(StatusComponent& component) = 0;
};
class HasAliveComponent : public virtual HasStatusComponent {};
class HasOwnerComponent : public virtual Entities::IEntity {
public:
    virtual TeamType Team() const = 0;
};
class HasBuffComponent : public virtual Entities::IEntity {};
class HasEventComponent : public virtual Entities::IEntity {
public:
    // The entity's event records, in order; none by default. Lifetime: the records belong to the design
    // data store (or the option card that adds them) and outlive the battle.
    virtual std::vector<const ::EventInfo*> GetEventInfos() const { return {}; }
    // The event built for this entity by the event factory; empty when either half cannot be built.
    virtual ::EventData CreateEvent(const ::EventInfo& eventInfo);
};
class HasInvincibleComponent : public virtual Entities::IEntity {
public:
    // The scene object's transform; nullptr while the entity has none.
    virtual platform::Transform* GetTransform() const = 0;
};
class HasMoveComponent : public virtual Entities::IRuntixObject {
public:
    // The entity's move record; nullptr when it has none.
    virtual const MoveInfo* GetMoveInfo() const = 0;
};
class HasAnimationComponent : public virtual HasStatusComponent {};
class HasTriggerComponent : public virtual Entities::IRuntixObject {
public:
    // The scene object's trigger bridge; nullptr while the entity has none.
    virtual ::TriggerDelegate* TriggerDelegate() const = 0;
};
class HasLifeTimeComponent : public virtual Entities::IEntity {
public:
    // Seconds.
    virtual float GetLifeTime() const = 0;
};
class HasActionComponent : public virtual Entities::IEntity {
public:
    // The action container of the slot; nullptr when the entity has none there.
    virtual const ActionContainerInfo* GetActionContainerInfo(ActionType actionType) const = 0;
};
class HasSkillComponent : public virtual Entities::IEntity {};
class HasOptionComponent : public virtual Entities::IEntity {};
class HasAIComponent : public virtual Entities::IEntity {};
class HasCharacterTriggerComponent : public virtual Entities::IRuntixObject {};

// Declared for kinds that no entity implements yet.
class HasCCComponent : public virtual HasStatusComponent, public virtual HasBuffComponent {};

}  // namespace QARVO::Play::Components
