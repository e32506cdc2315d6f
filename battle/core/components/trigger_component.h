#pragma once

#include "battle/core/components/icomponent.h"

class ActorEntity;
class AreaEntity;
class CharacterEntity;
class MonsterEntity;
class ProjectileEntity;

// Whether an entity's contacts count at all: false for monsters until their suicide attack, true for
// every other entity (set by the trigger system).
class TriggerComponent : public QARVO::Play::GSystem::IComponent {
public:
    // What the entity is, each as the entity itself or nullptr, found once when the component is added
    // so that routing a contact needs no cast.
    struct Kinds {
        ActorEntity* actor = nullptr;
        MonsterEntity* monster = nullptr;
        CharacterEntity* character = nullptr;
        AreaEntity* area = nullptr;
        ProjectileEntity* projectile = nullptr;
    };

    bool CanTrigger() const { return _canTrigger; }
    void SetCanCanTrigger(bool value) { _canTrigger = value; }
    const Kinds& GetKinds() const { return _kinds; }
    void SetKinds(const Kinds& kinds) { _kinds = kinds; }

private:
    bool _canTrigger = false;
    Kinds _kinds;
};
