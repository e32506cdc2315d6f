/*
 * Reads the target's place and facing anew at each call, so no step depends on the one before and
 * a moving or turning target is followed at once.
 */
#include "battle/core/moves/target_follow_move.h"

#include "battle/core/entities/actor_entity.h"
#include "foundation/math/math_util.h"
#include "platform/scene/transform.h"

// An actor angle of 90 is 0 here; the offset is turned by this same value.
int32_t TargetFollowMove::CurrentAngle() const { return _target != nullptr ? _target->Angle() - 90 : 0; }

Vector2 TargetFollowMove::CalculatePosition() {
    const platform::Transform* model = _target != nullptr ? _target->ModelTrans() : nullptr;
    // An actor without a model transform is followed by its own transform.
    if (model == nullptr && _target != nullptr) model = _target->GetTransform();
    const platform::Vector3 origin = model != nullptr ? model->Position() : platform::Vector3{};
    return Vector2{origin.x, origin.y} + MathUtil::GetOffset(CurrentAngle(), _offset);
}

void TargetFollowMove::SetTarget(ActorEntity* target, Vector2 offset) {
    _target = target;
    _offset = offset;
}
