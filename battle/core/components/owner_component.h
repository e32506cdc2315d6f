#pragma once

#include <cstdint>
#include <vector>

#include "battle/core/components/icomponent.h"
#include "battle/core/entities/actor_type.h"
#include "foundation/pool/ipoolable.h"

class ActorEntity;

// Links an entity to its owning actor, the actors it summoned, the entities bound to it (areas,
// projectiles, traps), its side and the generator that made it.
//
// Lifetime: the owner is held with its serial and answered only while it is still that actor and
// valid; the actor system keeps every actor object until the world goes.
class OwnerComponent : public QARVO::Play::GSystem::IComponent, public IPoolable {
public:
    // nullptr without an owner or once the owner has left the battle.
    ActorEntity* Owner() const;
    // Takes the owner's side; without an owner the side is _Undefined.
    void SetOwner(ActorEntity* owner);
    void SetOwnerGenerator(int32_t serial) { _ownerGeneratorSerial = serial; }
    int32_t OwnerGeneratorSerial() const { return _ownerGeneratorSerial; }

    // Each serial is listed once.
    void AddChild(int32_t serial);
    void RemoveChild(int32_t serial);
    void AddSlaveEntitySerial(int32_t serial);
    void RemoveSlaveEntitySerial(int32_t serial);
    void ClearSlaveEntitySerial() { _slaveEntitySerials.clear(); }

    const std::vector<int32_t>& Children() const { return _children; }
    const std::vector<int32_t>& SlaveEntitySerials() const { return _slaveEntitySerials; }
    TeamType Team() const { return _team; }
    int32_t ActionInvokeCount() const { return _actionInvokeCount; }

    void OnPrepare() override {}
    void OnReturn() override;

private:
    ActorEntity* _owner = nullptr;
    int32_t _ownerSerial = 0;
    std::vector<int32_t> _children;
    std::vector<int32_t> _slaveEntitySerials;
    TeamType _team = TeamType::_Undefined;
    int32_t _ownerGeneratorSerial = 0;
    int32_t _actionInvokeCount = 0;
};
