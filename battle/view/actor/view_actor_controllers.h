#pragma once

#include <memory>

#include "battle/core/presentation/actor_controllers.h"
#include "battle/view/actor/actor_direction.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "platform/render/color.h"
#include "platform/scene/routine_handle.h"

namespace platform {
class SpriteRenderer;
}

namespace QARVO::Play::Actor {

// What the view's event router and presentation ask of an actor's controller, whatever its kind.
class IViewActorController {
public:
    virtual ~IViewActorController() = default;
    virtual ActorDirection& Direction() = 0;
    virtual void Init(ActorEntity& actor, GSystem::ManagerCacheSystem* cache, WorldHpBar* hpBar) = 0;
    virtual void GotDamage(const EventDisp::GotDamageParam& param) = 0;
    virtual void OptionApply() {}
};

// The view controller of an actor's object; `model`, the colliders and the sprite are set by the
// template that makes the object.
template <class Base>
class ViewActorControllerOf : public Base, public IViewActorController {
public:
    ViewActorControllerOf() : _direction(*this) {}
    platform::Transform* ModelTransform() const override { return model; }
    ::HpBar* HpBar() const override;
    platform::Collider2D* BodyCollider() const override { return body; }
    platform::Collider2D* CenterCollider() const override { return center; }
    ActorDirection& Direction() override { return _direction; }
    void SetAliveEffectActive(bool active) override { _direction.SetAliveEffectActive(active); }
    WorldHpBar* Bar() const { return _direction.HpBar; }

    platform::Transform* model = nullptr;
    platform::Collider2D* body = nullptr;
    platform::Collider2D* center = nullptr;
    platform::SpriteRenderer* sprite = nullptr;

protected:
    ActorDirection _direction;
};

// A character's controller: on a hit its sprite flashes red and a character-hit number shows.
class ViewCharacterController : public ViewActorControllerOf<CharacterController> {
public:
    void Init(ActorEntity& actor, GSystem::ManagerCacheSystem* cache, WorldHpBar* hpBar) override;
    void GotDamage(const EventDisp::GotDamageParam& param) override;
    // The sprite fades to 0.4 while the character is held, back to 1 when it walks again.
    void StopMove(bool value);

private:
    platform::RoutineHandle _colorRoutine;
    platform::RoutineHandle _alphaRoutine;
};

// A monster's sprite properties: the hit tint (its colour and how much of it shows) and the outline,
// red while super armour holds. Written to the sprite's colour when applied.
struct SpritePropertyBlock {
    platform::Color HitEffectColor = platform::Color::White();
    float HitEffectBlend = 0;
    platform::Color OutlineColor = platform::Color::Black();
};

// A monster's controller: numbers by kind, the hit tint on engine time, the super-armour outline and
// the suicide colour.
class ViewMonsterController : public ViewActorControllerOf<MonsterController> {
public:
    static constexpr float kHitDuration = 0.3f;

    void Init(ActorEntity& actor, GSystem::ManagerCacheSystem* cache, WorldHpBar* hpBar) override;
    void GotDamage(const EventDisp::GotDamageParam& param) override;
    void ChangeSuicideColor() override;

    const SpritePropertyBlock& PropertyBlock() const { return _block; }
    bool IsSuperArmor() const { return _isSuperArmor; }
    float StartHitEffectIntensity = 0.3f;

private:
    platform::FrameRoutine HitTint(float duration, float from, float to);
    void ApplyBlock();

    platform::RoutineHandle _rimRoutine;
    SpritePropertyBlock _block;
    platform::Color _baseColor = platform::Color::White();
    float _rimIntensity = 0;
    bool _isSuperArmor = false;
};

}  // namespace QARVO::Play::Actor
