/*
 * Turns the contacts reported by trigger bridges into calls on the resolver that fits the two
 * entities. AddComponent stores an entity's kinds in its component and hands the bridge three
 * callbacks; begin and stay contacts then share Route, while end contacts take their own path in
 * OnContactEnd. Both paths need the other entity to be an actor and pick the resolver from the
 * owner's kinds. The resolvers are looked up once in OnCreate and tested before each call, so a
 * contact for a missing one is dropped.
 */
#include "battle/core/systems/trigger_system.h"

#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/entities/trigger_delegate.h"
#include "battle/core/systems/area_trigger_system.h"
#include "battle/core/systems/character_trigger_system.h"
#include "battle/core/systems/monster_trigger_system.h"
#include "battle/core/systems/projectile_trigger_system.h"
#include "battle/core/world/manual_system_group.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {

void TriggerSystem::OnCreate() {
    _projectileTriggerSystem = Group().FindSystem<ProjectileTriggerSystem>();
    _areaTriggerSystem = Group().FindSystem<AreaTriggerSystem>();
    _characterTriggerSystem = Group().FindSystem<CharacterTriggerSystem>();
    _monsterTriggerSystem = Group().FindSystem<MonsterTriggerSystem>();
}

TriggerComponent& TriggerSystem::AddComponent(Components::HasTriggerComponent& entity) {
    TriggerComponent& component = ComponentSystem::AddComponent(entity);
    // With no component passed, KindsOf does the casts; storing the result spares later contacts
    // five dynamic casts for each entity.
    const Kinds kinds = KindsOf(entity, nullptr);
    component.SetKinds(kinds);
    component.SetCanCanTrigger(kinds.monster == nullptr);
    // The hit shapes of areas and projectiles come without a bridge; actors bring their own.
    ::TriggerDelegate* bridge = entity.TriggerDelegate();
    const bool hitShape = kinds.area != nullptr || kinds.projectile != nullptr;
    // When neither the entity nor its scene object can supply a bridge, nothing is bound and the
    // component is still returned.
    if (bridge == nullptr && hitShape && entity.RuntixObject() != nullptr) bridge = &entity.RuntixObject()->AddComponent<::TriggerDelegate>();
    if (bridge != nullptr) {
        // The bridge's object may outlive the world; its contacts then reach nobody.
        const std::weak_ptr<int32_t> alive = _alive;
        // Each callback captures this as a raw pointer, so it must test the token before using it.
        bridge->Init(
            &entity,
            [this, alive](Owner* owner, Owner* other) {
                if (!alive.expired()) OnContactBegin(owner, other);
            },
            [this, alive](Owner* owner, Owner* other) {
                if (!alive.expired()) OnContactStay(owner, other);
            },
            [this, alive](Owner* owner, Owner* other) {
                if (!alive.expired()) OnContactEnd(owner, other);
            },
            std::weak_ptr<const void>(_alive));
    }
    return component;
}

TriggerSystem::Kinds TriggerSystem::KindsOf(Owner& entity, const TriggerComponent* component) {
    if (component != nullptr) return component->GetKinds();
    return {dynamic_cast<ActorEntity*>(&entity), dynamic_cast<MonsterEntity*>(&entity), dynamic_cast<CharacterEntity*>(&entity),
            dynamic_cast<AreaEntity*>(&entity), dynamic_cast<ProjectileEntity*>(&entity)};
}

bool TriggerSystem::IsArmedMonster(const Kinds& kinds, const TriggerComponent* component) {
    // A missing component counts as armed: as the other entity such a monster is ignored by Route,
    // and as the owner it goes to ProcessSuicide.
    return kinds.monster != nullptr && (component == nullptr || component->CanTrigger());
}

void TriggerSystem::OnContactBegin(Owner* owner, Owner* other) {
    if (owner != nullptr && other != nullptr) Route(*owner, *other, true);
}

// Takes the same route as a begin with the flag off, so a lasting contact reaches characters,
// areas and walking monsters again, but neither a projectile hit nor a suicide is repeated.
void TriggerSystem::OnContactStay(Owner* owner, Owner* other) {
    if (owner != nullptr && other != nullptr) Route(*owner, *other, false);
}

void TriggerSystem::Route(Owner& owner, Owner& other, bool begin) {
    const TriggerComponent* otherComponent = GetComponent(other);
    const Kinds otherKinds = KindsOf(other, otherComponent);
    // A monster on a suicide run cannot be touched; it only ends on the characters it reaches.
    if (IsArmedMonster(otherKinds, otherComponent)) return;
    ActorEntity* actor = otherKinds.actor;
    if (actor == nullptr) return;
    const TriggerComponent* ownerComponent = GetComponent(owner);
    const Kinds kinds = KindsOf(owner, ownerComponent);
    if (ProjectileEntity* projectile = kinds.projectile) {
        if (begin && _projectileTriggerSystem != nullptr) _projectileTriggerSystem->Process(*projectile, *actor);
    } else if (CharacterEntity* character = kinds.character) {
        if (_characterTriggerSystem != nullptr) _characterTriggerSystem->ProcessActorEntity(*character, *actor);
    } else if (AreaEntity* area = kinds.area) {
        if (_areaTriggerSystem != nullptr) _areaTriggerSystem->ProcessActorEntity(*area, *actor);
    } else if (MonsterEntity* monster = kinds.monster) {
        // A monster acts only on characters; unarmed it reacts to begin and stay alike, armed only
        // to the begin.
        auto* touched = actor->AsCharacterEntity();
        if (touched == nullptr || _monsterTriggerSystem == nullptr) return;
        if (!IsArmedMonster(kinds, ownerComponent)) {
            _monsterTriggerSystem->ProcessActorEntity(*monster, *touched, false);
        } else if (begin) {
            _monsterTriggerSystem->ProcessSuicide(*monster, *touched);
        }
    }
}

void TriggerSystem::OnContactEnd(Owner* owner, Owner* other) {
    if (owner == nullptr || other == nullptr) return;
    // Unlike Route, this does not turn away an armed monster, so a target taken while it still
    // walked can be released after its run has begun.
    ActorEntity* actor = KindsOf(*other, GetComponent(*other)).actor;
    if (actor == nullptr) return;
    const TriggerComponent* component = GetComponent(*owner);
    const Kinds kinds = KindsOf(*owner, component);
    // Projectiles have no branch here, since Route handles them on the begin alone.
    if (CharacterEntity* character = kinds.character) {
        if (_characterTriggerSystem != nullptr) _characterTriggerSystem->ReleaseTarget(*character, *actor);
    } else if (AreaEntity* area = kinds.area) {
        if (_areaTriggerSystem != nullptr) _areaTriggerSystem->ProcessActorExit(*area, *actor);
    } else if (MonsterEntity* monster = kinds.monster) {
        auto* touched = actor->AsCharacterEntity();
        const bool walking = component == nullptr || !component->CanTrigger();
        if (touched != nullptr && _monsterTriggerSystem != nullptr && walking) _monsterTriggerSystem->ReleaseTarget(*monster, *touched);
    }
}

}  // namespace QARVO::Play::GSystem
