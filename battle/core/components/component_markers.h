#pragma once

#include "battle/core/entities/entity.h"

// An entity that carries a component kind implements that kind's marker; the kind's manager accepts
// only such entities. The markers grow the operations each component needs of its entity as the
// components are filled in.
namespace QARVO::Play::Components {

class HasStatusComponent : public virtual Entities::IEntity {};
class HasAliveComponent : public virtual HasStatusComponent {};
class HasOwnerComponent : public virtual Entities::IEntity {};
class HasBuffComponent : public virtual Entities::IEntity {};
class HasEventComponent : public virtual Entities::IEntity {};
class HasInvincibleComponent : public virtual Entities::IEntity {};
class HasMoveComponent : public virtual Entities::IEntity {};
class HasAnimationComponent : public virtual HasStatusComponent {};
class HasTriggerComponent : public virtual Entities::IEntity {};
class HasLifeTimeComponent : public virtual Entities::IEntity {};
class HasActionComponent : public virtual Entities::IEntity {};
class HasSkillComponent : public virtual Entities::IEntity {};
class HasOptionComponent : public virtual Entities::IEntity {};
class HasAIComponent : public virtual Entities::IEntity {};
class HasCharacterTriggerComponent : public virtual Entities::IEntity {};

}  // namespace QARVO::Play::Components
