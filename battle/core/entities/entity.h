#pragma once

#include <cstdint>

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace QARVO::Play::Entities {

// Anything with a battle serial.
class ICommonEntity {
public:
    virtual ~ICommonEntity() = default;
    // Unique among the live entities of one world; 0 means no entity.
    virtual int32_t Serial() const = 0;
};

// A battle entity: a plain object known by its serial, given state by the component managers of
// the world it joins. Entity kinds implement one marker per component kind they carry.
class IEntity : public virtual ICommonEntity {};

// An entity shown by a scene object, whose visual model turns while the object keeps its rotation.
//
// Lifetime: the object and the model transform belong to the battle scene; an entity holds them
// from SetRuntixObject until it goes back to its pool.
class IRuntixObject : public virtual IEntity {
public:
    virtual platform::SceneObject* RuntixObject() const = 0;
    virtual platform::Transform* ModelTrans() const = 0;
    virtual void SetRuntixObject(platform::SceneObject* runtixObject) = 0;
};

// An entity whose hits are checked against its owner's trigger rules.
class ICheckTriggerOwnerEntity : public virtual ICommonEntity {
public:
    virtual bool AttackTriggerCheckOnwer() const = 0;
};

}  // namespace QARVO::Play::Entities
