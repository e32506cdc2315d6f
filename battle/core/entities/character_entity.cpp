/*
 * Adds to the shared actor steps what a character needs: its typed record and rank, its controller
 * and colliders, and the trigger bridge that follows automatic play. Each override runs the base
 * version first and builds on what that stored. Skill lookups and the stat table depend on the
 * record and rank taken in Set.
 */
#include "battle/core/entities/character_entity.h"

#include <stdexcept>

#include "battle/core/components/status_component.h"
#include "battle/core/entities/trigger_delegate.h"
#include "battle/core/presentation/actor_controllers.h"
#include "battle/core/stats/status_helper.h"
#include "data/battle_records/actions/action_container_data.h"
#include "data/battle_records/actors/character_data.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

ActorDirectionController* CharacterEntity::ActorController() const { return Controller; }

void CharacterEntity::Set(const ActorInitParameter& parameter) {
    ActorEntity::Set(parameter);
    Rank = parameter.Rank;
    // ActorInfo was filled by the base call above. A missing record gives nullptr, which the
    // lookups below check for.
    CharacterInfo = dynamic_cast<const ::CharacterData*>(ActorInfo);
}

void CharacterEntity::SetRuntixObject(platform::SceneObject* runtixObject) {
    ActorEntity::SetRuntixObject(runtixObject);
    Controller = runtixObject != nullptr ? runtixObject->GetComponent<CharacterController>() : nullptr;
    Collider = Controller != nullptr ? Controller->BodyCollider() : nullptr;
    CenterCollider = Controller != nullptr ? Controller->CenterCollider() : nullptr;
    // A bridge already held is kept; otherwise it is sought on the body collider's object, which
    // need not be the character's root object.
    if (_triggerDelegate == nullptr && Collider != nullptr) {
        platform::SceneObject& bodyObject = Collider->Owner();
        _triggerDelegate = bodyObject.GetComponent<::TriggerDelegate>();
        if (_triggerDelegate == nullptr) _triggerDelegate = &bodyObject.AddComponent<::TriggerDelegate>();
    }
    // Whatever IsAutoPlay says, the bridge starts off, so SetAutoPlay(true) takes effect on it
    // only when called after this.
    if (_triggerDelegate != nullptr) _triggerDelegate->SetEnabled(false);
}

void CharacterEntity::SetAutoPlay(bool value) {
    ActorEntity::SetAutoPlay(value);
    if (_triggerDelegate != nullptr) _triggerDelegate->SetEnabled(value);
}

void CharacterEntity::SetScale(float scale) {
    // Resizes the model transform alone, leaving ScaleMultiplier untouched; without a controller
    // there is no model and nothing happens.
    if (platform::Transform* model = ModelTrans()) model->SetLocalScale({scale, scale, scale});
}

const ActionContainerInfo* CharacterEntity::GetActionContainerInfo(ActionType actionType) const {
    const ActionContainerData* data = CharacterInfo != nullptr ? CharacterInfo->GetActionContainerData(Rank, actionType) : nullptr;
    return data != nullptr ? data->ActionContainerInfo.get() : nullptr;
}

const ActionContainerInfo* CharacterEntity::FindActionContainerInfo(ActionType actionType) const {
    try {
        return GetActionContainerInfo(actionType);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

void CharacterEntity::InitStatusComponent(StatusComponent& component) {
    if (CharacterInfo == nullptr) return;
    StatusHelper::InitStatusComponent(component, Id, Level, Rank, *CharacterInfo);
    BaseAttackDamage = component.GetFloat(StatusType::AttackDamage);
    BaseCriticalDamageRate = component.GetFloat(StatusType::CriticalDamageRate);
    BaseBossAttackDamageRate = component.GetFloat(StatusType::BossDamageRate);
}

void CharacterEntity::OnReturn() {
    ActorEntity::OnReturn();
    Rank = 0;
}
