/*
 * Ties a pooled monster to its data record and its scene object, and seeds its stats from the
 * record. Set supplies MonsterInfo, which InitStatusComponent reads, so Set has to come first.
 * SetRuntixObject separately refreshes the controller and both colliders, and OnReturn drops the
 * record before the monster is used again.
 */
#include "battle/core/entities/monster_entity.h"

#include <limits>

#include "battle/core/components/status_component.h"
#include "battle/core/entities/trigger_delegate.h"
#include "battle/core/presentation/actor_controllers.h"
#include "battle/core/systems/status_system.h"
#include "data/battle_records/actors/monster_data.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

using QARVO::Play::GSystem::StatusSystem;

ActorDirectionController* MonsterEntity::ActorController() const { return Controller; }

void MonsterEntity::Set(const ActorInitParameter& parameter) {
    // The base call comes first because the cast below reads ActorInfo, which belongs to the base.
    ActorEntity::Set(parameter);
    // Gives null when the record is missing or is not monster data; InitStatusComponent then adds
    // no stats.
    MonsterInfo = dynamic_cast<const ::MonsterData*>(ActorInfo);
    IsSuicide = false;
}

void MonsterEntity::SetRuntixObject(platform::SceneObject* runtixObject) {
    ActorEntity::SetRuntixObject(runtixObject);
    // Passing null clears the controller and both colliders, so none of them points into the
    // former scene object.
    Controller = runtixObject != nullptr ? runtixObject->GetComponent<MonsterController>() : nullptr;
    Collider = Controller != nullptr ? Controller->BodyCollider() : nullptr;
    platform::Collider2D* center = Controller != nullptr ? Controller->CenterCollider() : nullptr;
    CenterCollider = center != nullptr ? center : Collider;
}

void MonsterEntity::SetScale(float scale) {
    if (platform::Transform* model = ModelTrans()) model->SetLocalScale({scale, scale, scale});
}

::TriggerDelegate* MonsterEntity::TriggerDelegate() const {
    return RuntixObject() != nullptr ? RuntixObject()->GetComponent<::TriggerDelegate>() : nullptr;
}

void MonsterEntity::InitStatusComponent(StatusComponent& component) {
    if (MonsterInfo == nullptr) return;
    component.AddFloatStatus(StatusType::MaxHp, StatusSystem::GetIdleStatus(MonsterInfo->MaxHp, StatusType::MaxHp));
    component.AddFloatStatus(StatusType::AttackDamage, StatusSystem::GetIdleStatus(MonsterInfo->Damage, StatusType::AttackDamage));
    component.AddFloatStatus(StatusType::MoveSpeed, StatusSystem::GetIdleStatus(MonsterInfo->MoveInfo.MoveSpeed, StatusType::MoveSpeed));
    // The integer goes through GetIdleStatus as a float; whole numbers up to 16,777,216 survive
    // that cast exactly.
    component.AddIntStatus(StatusType::Armor, StatusSystem::GetIdleStatus(static_cast<float>(MonsterInfo->Armor), StatusType::Armor));
    component.AddIntStatus(StatusType::SuperArmor,
                           StatusSystem::GetIdleStatus(static_cast<float>(MonsterInfo->SuperArmor), StatusType::SuperArmor));
}

float MonsterEntity::GetLifeTime() const { return std::numeric_limits<float>::max(); }

void MonsterEntity::OnReturn() {
    ActorEntity::OnReturn();
    MonsterInfo = nullptr;
    // Set does not touch the summon reason, so without this reset a reused monster would keep the
    // reason of its previous use.
    SummonReasonType = SummonReasonType::Undefined;
    IsSuicide = false;
}
