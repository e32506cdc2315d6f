/*
 * Ties an actor to its design record and its scene object, and lets both go when the actor
 * returns. Set must run before SetRuntixObject, because the object is named from the record, id
 * and serial that Set stores. Derived kinds choose the record set through ActorType and supply the
 * model through ActorController.
 */
#include "battle/core/entities/actor_entity.h"

#include <cmath>

#include "battle/core/presentation/actor_direction_controller.h"
#include "battle/core/presentation/animation_controller.h"
#include "data/battle_records/actors/character_data.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/common/record_lookup.h"
#include "platform/core/enum_reflection.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

std::string ActorEntity::ToString() const {
    const std::string dataType = ActorInfo != nullptr ? platform::EnumToString(ActorInfo->DataType()) : std::string();
    return "[" + dataType + "]:" + Id + ":" + std::to_string(_serial);
}

platform::Transform* ActorEntity::ModelTrans() const {
    ActorDirectionController* controller = ActorController();
    return controller != nullptr ? controller->ModelTransform() : nullptr;
}

platform::Transform* ActorEntity::GetTransform() const { return _runtixObject != nullptr ? &_runtixObject->GetTransform() : nullptr; }

const MoveInfo* ActorEntity::GetMoveInfo() const { return ActorInfo != nullptr ? &ActorInfo->MoveInfo : nullptr; }

void ActorEntity::OnReturn() {
    _serial = 0;
    IsValid = false;
    _runtixObject = nullptr;
    ActorInfo = nullptr;
    AnimationController = nullptr;
    Collider = nullptr;
    CenterCollider = nullptr;
    Id.clear();
    Level = 0;
    ScaleMultiplier = 1;
    // Goes through the virtual setter rather than the field, so a kind that overrides it also sees
    // the release.
    SetStopMove(false);
}

void ActorEntity::Set(const ActorInitParameter& parameter) {
    _serial = parameter.Serial;
    Id = parameter.Id;
    Level = parameter.Level;
    // Reads the Id stored two lines above, so it cannot move ahead of that assignment.
    ActorInfo = GetActorInfo();
    SetStopMove(false);
}

void ActorEntity::SetRuntixObject(platform::SceneObject* runtixObject) {
    _runtixObject = runtixObject;
    // The leading :: names the class; inside the actor the plain name finds the field.
    AnimationController = runtixObject != nullptr ? runtixObject->GetComponent<::AnimationController>() : nullptr;
    if (runtixObject != nullptr) runtixObject->SetName(ToString());
}

const ActorData* ActorEntity::GetActorInfo() const {
    switch (ActorType()) {
        case ::ActorType::Character: return BattleRecords::Character(Id);
        case ::ActorType::Monster: return BattleRecords::Monster(Id);
        default: return nullptr;
    }
}

int32_t ActorEntity::Angle() const {
    const platform::Transform* model = ModelTrans();
    if (model == nullptr) return 0;
    // fmod keeps the sign of the turn: -450 gives -90 and then 270, while 725.9 gives about 5.9
    // and the cast drops the fraction to 5.
    float degrees = std::fmod(model->LocalRotation(), 360.0f);
    if (degrees < 0) degrees += 360.0f;
    return static_cast<int32_t>(degrees);
}

// When both fields hold the same collider it is simply set twice to the same value.
void ActorEntity::EnableCollider(bool enabled) {
    if (Collider != nullptr) Collider->SetEnabled(enabled);
    if (CenterCollider != nullptr) CenterCollider->SetEnabled(enabled);
}
