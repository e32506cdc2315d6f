#pragma once

#include <cstdint>
#include <string>

#include "battle/core/components/component_markers.h"
#include "battle/core/entities/actor_init_parameter.h"
#include "battle/core/entities/actor_type.h"
#include "foundation/pool/ipoolable.h"

namespace platform {
class Collider2D;
}

class ActorData;
class ActorDirectionController;
class AnimationController;
class CharacterEntity;

// What characters and monsters share: the design record, serial, level and scale, the scene object
// that shows the actor and its animator driver, and the automatic-play and hold flags.
//
// An actor is made or drawn from a pool, receives Set, then its scene object, and joins the world;
// when it leaves, its components go and a pooled actor is cleared by OnReturn.
//
// Lifetime: the design record belongs to the design data store; the scene object and its components
// to the battle scene. An actor holds them from Set and SetRuntixObject until OnReturn.
class ActorEntity : public virtual QARVO::Play::Entities::IRuntixObject,
                    public virtual QARVO::Play::Components::HasAliveComponent,
                    public virtual QARVO::Play::Components::HasOwnerComponent,
                    public IPoolable,
                    public virtual QARVO::Play::Components::HasBuffComponent,
                    public virtual QARVO::Play::Components::HasEventComponent,
                    public virtual QARVO::Play::Components::HasInvincibleComponent,
                    public virtual QARVO::Play::Components::HasMoveComponent,
                    public virtual QARVO::Play::Components::HasAnimationComponent {
public:
    const ::ActorData* ActorInfo = nullptr;
    std::string Id;
    int32_t Level = 0;
    // Scale of the actor and of what it creates.
    float ScaleMultiplier = 1;
    // True while the actor is registered in the world.
    bool IsValid = false;
    ::AnimationController* AnimationController = nullptr;
    bool IsAutoPlay = false;
    bool IsStopMove = false;
    // The body collider and the centre collider (the body again when the kind has no centre); set with
    // the scene object.
    platform::Collider2D* Collider = nullptr;
    platform::Collider2D* CenterCollider = nullptr;

    ActorEntity() = default;
    ActorEntity(const ActorEntity&) = delete;
    ActorEntity& operator=(const ActorEntity&) = delete;

    // "[{data type}]:{id}:{serial}"; the brackets are empty without a design record.
    virtual std::string ToString() const;

    platform::SceneObject* RuntixObject() const override { return _runtixObject; }
    // The model transform of the presentation controller; nullptr without one.
    platform::Transform* ModelTrans() const override;
    int32_t Serial() const override { return _serial; }
    platform::Transform* GetTransform() const override;
    // The path move of the design record; nullptr without a record.
    const MoveInfo* GetMoveInfo() const override;
    virtual ::ActorType ActorType() const = 0;
    TeamType Team() const override = 0;
    virtual ActorDirectionController* ActorController() const = 0;
    void OnPrepare() override {}
    void OnReturn() override;
    // Takes the serial, id and level, looks the design record up and releases the hold.
    virtual void Set(const ActorInitParameter& parameter);
    virtual void SetStopMove(bool value) { IsStopMove = value; }
    virtual void SetAutoPlay(bool value) { IsAutoPlay = value; }
    // Keeps the object, takes its animator driver and names the object after the actor.
    void SetRuntixObject(platform::SceneObject* runtixObject) override;

    // The character this actor is, for the events about characters; nullptr for any other kind.
    virtual CharacterEntity* AsCharacterEntity() { return nullptr; }

    // The record of Id in the character or monster set by ActorType; nullptr when absent.
    const ::ActorData* GetActorInfo() const;
    // The model's turn about z in whole degrees, 0 up to 360.
    int32_t Angle() const;
    // Switches the body and centre colliders on or off; an actor without them is left as it is.
    void EnableCollider(bool enabled);

private:
    int32_t _serial = 0;
    platform::SceneObject* _runtixObject = nullptr;
};
