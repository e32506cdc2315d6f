/*
 * Runs one visual play on a pooled controller: InitEffect resets it and builds or reuses the
 * pieces, Attach binds it to an anchor, Update follows the owner and advances time, and Detach
 * releases everything. Position and facing are written to the anchor, not to the controller, so
 * following needs a live parent. Each way a play ends goes through Detach, which does nothing
 * unless _isPlaying is set.
 */
#include "battle/view/effect/controller/visual_effect_controller.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/manager/effect_manager.h"
#include "platform/ui/templates/node_clone.h"

namespace QARVO::Play::Effect::Controller {
namespace {

// The smallest positive float, so its negative is the closest value below zero.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

Manager::EffectManager* Effects() { return Manager::EffectManager::Existing(); }

}  // namespace

void VisualEffectController::InitEffect(int32_t serial, std::string effectDataId, ControllerPoolWatch controllerPool,
                                        AngleDelegate angleDelegate) {
    for (const auto& entity : _effectList) {
        if (entity) entity->Detach();
    }
    GetTransform().SetLocalScale({1, 1, 1});
    GetTransform().SetLocalRotation(0);
    _serial = serial;
    _elapsedTime = 0;
    _effectDataId = std::move(effectDataId);
    _controllerPool = std::move(controllerPool);
    _angleDelegate = std::move(angleDelegate);
    _entity = nullptr;
    if (_entitiesBuilt) {
        for (const auto& entity : _effectList) {
            if (entity) entity->StopEffect(false);
        }
        return;
    }
    BuildEntities();
}

void VisualEffectController::BuildEntities() {
    _entitiesBuilt = true;
    for (const VisualEffectMutation& mutation : _effectMutationList) {
        platform::SceneObject* piece = mutation.EffectTemplate.Get();
        if (!piece) continue;
        platform::SceneObject& copy = platform::CloneSubtree(*piece, &Owner());
        // The copy stays inactive until its entity has been set up and stopped, then is switched
        // on.
        copy.SetActive(false);
        VisualEffectEntity* entity = copy.GetComponent<VisualEffectEntity>();
        if (!entity) entity = &copy.AddComponent<VisualEffectEntity>();
        entity->Init(mutation);
        _effectList.emplace_back(entity);
        copy.SetActive(true);
    }
}

void VisualEffectController::Attach(Entities::ICommonEntity* effectEntity, EffectParent& parent, float scale) {
    _parent = &parent;
    Owner().SetParent(&parent.Owner(), false);
    GetTransform().SetLocalPosition({});
    _entity = effectEntity;
    _reserveDetach = {};
    // Drops pieces that have been destroyed since the last play, so the loop below can use each
    // reference unchecked.
    std::erase_if(_effectList, [](const platform::Ref<VisualEffectEntity>& entity) { return !entity; });
    for (const auto& entity : _effectList) {
        entity->Attach();
        entity->Owner().SetParent(&Owner(), false);
        const platform::Vector3 pieceScale = entity->Mutation().Scale;
        // The play's scale multiplies the piece's own: a piece scale of 2 with a play scale of 1.5
        // gives 3.
        entity->GetTransform().SetLocalScale({pieceScale.x * scale, pieceScale.y * scale, pieceScale.z * scale});
    }
    // Needs _parent, set above, since both calls move the anchor. A start flag alone places it
    // once here; a follow flag makes Update repeat it.
    if (_startPosition || _followPosition) UpdatePosition();
    if (_startRotation || _followRotation) UpdateRotation();
    parent.visualEffectController = this;
    _isPlaying = true;
}

void VisualEffectController::OnEnable() {
    GetTransform().SetLocalScale({1, 1, 1});
    for (const auto& entity : _effectList) {
        if (!entity) continue;
        // Lets a piece that is already attached and has a start time of 0 begin on activation
        // rather than at the next Update.
        entity->UpdateEffect(0);
        entity->GetTransform().SetLocalPosition(entity->Mutation().Offset);
        entity->GetTransform().SetLocalRotation(entity->Mutation().Rotation.z);
    }
}

void VisualEffectController::Update() {
    if (_followPosition) UpdatePosition();
    if (_followRotation) UpdateRotation();
    UpdateByTime(PlayTimeInfo::DeltaTime());
}

void VisualEffectController::UpdateByTime(float dt) {
    if (!_isPlaying) return;
    _elapsedTime += _currentSpeed * dt;
    for (const auto& entity : _effectList) {
        if (entity) entity->UpdateEffect(_elapsedTime);
    }
    // A looping effect, or one with a play time of 0, never ends here. With a play time of 2, a
    // step from 1.98 to 2.01 ends it.
    if (!_loop && _playTime > 0 && _elapsedTime >= _playTime) {
        _elapsedTime = 0;
        Detach(true);
    }
}

void VisualEffectController::UpdatePosition() {
    if (platform::SceneObject* owner = _ownerTransform.Get()) SetPosition(owner->GetTransform().Position());
}

void VisualEffectController::SetPosition(platform::Vector3 position) {
    EffectParent* parent = _parent.Get();
    if (!parent) return;
    // Keeps z strictly negative: 0 or 3 becomes -kEpsilon, while -2 stays as it is.
    if (position.z > -kEpsilon) position.z = -kEpsilon;
    parent->GetTransform().SetPosition(position);
}

void VisualEffectController::UpdateRotation() {
    if (!_angleDelegate) return;
    const std::optional<float> angle = _angleDelegate();
    EffectParent* parent = _parent.Get();
    if (!angle || !parent) return;
    // An angle of 90 leaves the anchor unrotated and an angle of 0 turns it to -90. The
    // controller's local rotation is then zeroed so that it adds nothing to the anchor's. Without
    // an angle the last rotation stays.
    parent->GetTransform().SetRotation(*angle - 90);
    GetTransform().SetLocalRotation(0);
}

platform::Vector3 VisualEffectController::Rotate(platform::Vector3 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // Turning (1, 0) by 90 degrees gives (0, 1), up to rounding; the input's z is dropped.
    return {v.x * std::cos(radians) - v.y * std::sin(radians), v.x * std::sin(radians) + v.y * std::cos(radians), 0};
}

void VisualEffectController::Detach(bool flag) {
    if (!_isPlaying) return;
    for (const auto& entity : _effectList) {
        if (entity) entity->Detach();
    }
    if (auto* effects = Effects()) effects->RemoveVisualPlayingCount(_effectDataId);
    _angleDelegate = nullptr;
    if (flag) {
        if (auto* effects = Effects()) effects->RemoveEffectList(_entity, _serial);
    }
    _isPlaying = false;
    EffectParent* parent = _parent.Get();
    if (parent) parent->visualEffectController.Reset();
    _ownerTransform.Reset();
    if (auto* effects = Effects()) effects->TryDetachEffectParent(parent);
    // A delayed detach left pending would otherwise end the next play of this pooled controller.
    StopRoutine(_reserveDetach);
    _reserveDetach = {};
    ReturnToPool(_controllerPool, Owner());
}

// Three outcomes: _removeWithEntity ends the play now, a loop lingers for _loopRemoveTime if its
// object is active, and a plain timed effect runs on to its play time. The owner reference goes
// first, so a lingering effect stays where it is instead of following.
void VisualEffectController::OnEntityRemoved() {
    _ownerTransform.Reset();
    if (_removeWithEntity) {
        Detach(false);
    } else if (_loop) {
        if (Owner().ActiveInHierarchy()) {
            _reserveDetach = StartRoutine(DetachAfter(_loopRemoveTime));
        } else {
            Detach(false);
        }
    }
    _entity = nullptr;
}

platform::FrameRoutine VisualEffectController::DetachAfter(float seconds) {
    co_yield platform::WaitSeconds{seconds};
    // Emptied before Detach, whose StopRoutine would otherwise be handed the routine now running.
    _reserveDetach = {};
    Detach(false);
}

}  // namespace QARVO::Play::Effect::Controller
