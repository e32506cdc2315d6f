#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/abilities/spawn/spawn_systems.h"
#include "battle/core/components/component_markers.h"
#include "data/battle_records/common/damage_type.h"
#include "foundation/math/vector2.h"
#include "foundation/pool/ipoolable.h"

class ActorEntity;
class AreaEntity;
class GeneratorInfo;
class ProjectileEntity;

namespace QARVO::Play::Action::Property {
class AreaTemplate;
class ProjectileTemplate;
}  // namespace QARVO::Play::Action::Property

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

namespace QARVO::Play::Generator {

// What a generator is made with: the world's cache and the actor it acts for.
struct GeneratorContext {
    GSystem::ManagerCacheSystem* Cache = nullptr;
    ActorEntity* Owner = nullptr;
};

// Whoever asks for a generator (a skill action, an event action, a totem placer) supplies its context.
class IGeneratorConstructor {
public:
    virtual ~IGeneratorConstructor() = default;
    virtual GeneratorContext GetGeneratorContext() = 0;
};

// An invisible emitter that lives for a while, may move, and makes areas or projectiles on its own
// schedule. The generator system draws one per kind from its pools, gives it a serial, a scene object
// and its components, runs it every frame and removes it once it is done.
//
// Lifetime: the record belongs to the design data store; the scene object to the generator system,
// which lends it from Initialize until the generator goes back to its pool. Work a generator defers
// to a later frame is dropped when the generator goes back to its pool or the world goes.
class AbstractGenerator : public virtual Entities::IRuntixObject,
                          public virtual Components::HasMoveComponent,
                          public virtual Components::HasOwnerComponent,
                          public virtual Components::HasStatusComponent,
                          public virtual Action::ICommandOwner,
                          public IPoolable {
public:
    const ::GeneratorInfo* Info() const { return _info; }
    int32_t Serial() const override { return _serial; }
    int32_t OwnerSerial() const { return _ownerSerial; }
    const std::string& Id() const { return _id; }
    int32_t Angle() const { return _angle; }
    ::DamageType DamageType() const { return _damageType; }
    const GeneratorContext& Context() const { return _context; }
    GSystem::ManagerCacheSystem* Cache() const { return _context.Cache; }
    // The actor the generator acts for while it lives; none once it is gone.
    ActorEntity* Owner() const;
    // The owner's team when the generator was made.
    TeamType Team() const override { return _team; }
    float ScaleMultiplier() const { return _scaleMultiplier; }
    float RemainLifeTime() const { return _remainLifeTime; }
    // Its life is over; the generator system removes it at the end of the update.
    virtual bool Done() const { return _done; }
    // A slave generator ends with the area or projectile that owns it.
    virtual bool IsSlave() const { return true; }

    virtual void SetInfo(const ::GeneratorInfo* info) { _info = info; }
    virtual void Initialize(int32_t serial, int32_t ownerSerial, std::string id, int32_t angle, GeneratorContext context,
                            ::DamageType damageType);
    // Counts the life down by dt.
    virtual void Simulate(float dt);
    virtual void Created() {}
    virtual void EntityRemoved(int32_t /*serial*/) {}
    virtual void ProjectileReflect(int32_t /*serial*/) {}
    virtual void ProjectileRicochet(int32_t /*serial*/) {}
    // The generator sets up an area or a projectile it asked for.
    virtual void ApplyGenerator(AreaEntity& /*area*/, const Action::Property::AreaTemplate& /*areaTemplate*/) {}
    virtual void ApplyGenerator(ProjectileEntity& /*projectile*/, const Action::Property::ProjectileTemplate& /*projectileTemplate*/) {}

    platform::SceneObject* RuntixObject() const override { return _runtixObject; }
    platform::Transform* ModelTrans() const override;
    void SetRuntixObject(platform::SceneObject* runtixObject) override { _runtixObject = runtixObject; }
    // The record's move; none without a record.
    const ::MoveInfo* GetMoveInfo() const override;
    // One MoveSpeed stat with the record's speed.
    void InitStatusComponent(StatusComponent& component) override;

    void OnPrepare() override {}
    void OnReturn() override;
    std::string ToString() const;

protected:
    // Where the generator's scene object is now; none without one.
    bool ScenePosition(Vector2& position) const;
    // Runs `step` one frame later unless this generator has gone back to its pool (or the world has
    // gone) by then.
    void NextFrame(std::function<void()> step);
    // An area of the generator, at `position` now; serial issued by the caller.
    void CreateArea(int32_t serial, const Action::Property::AreaTemplate& areaTemplate, Vector2 position, int32_t angle);
    // A serial issued now, the area made one frame later where the scene object is then.
    void CreateAreaNextFrame(std::shared_ptr<const Action::Property::AreaTemplate> areaTemplate, int32_t angle);
    int32_t IssueSerial() const;

private:
    const ::GeneratorInfo* _info = nullptr;
    int32_t _serial = 0;
    int32_t _ownerSerial = 0;
    std::string _id;
    int32_t _angle = 0;
    ::DamageType _damageType = DamageType::Undefined;
    TeamType _team = TeamType::_Undefined;
    bool _done = false;
    float _scaleMultiplier = 1;
    float _remainLifeTime = 0;
    GeneratorContext _context;
    int32_t _contextOwnerSerial = 0;
    platform::SceneObject* _runtixObject = nullptr;
    // Renewed for every life, so that work deferred in one life never runs in the next.
    std::shared_ptr<int32_t> _life = std::make_shared<int32_t>(0);
};

}  // namespace QARVO::Play::Generator
