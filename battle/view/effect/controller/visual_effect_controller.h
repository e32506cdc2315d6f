#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/components/angle_delegate.h"
#include "battle/core/entities/entity.h"
#include "battle/view/effect/controller/controller_pool.h"
#include "battle/view/effect/controller/ieffect_controller.h"
#include "battle/view/effect/effect_parent.h"
#include "battle/view/effect/visual_effect_entity.h"
#include "battle/view/effect/visual_effect_mutation.h"
#include "platform/scene/component.h"
#include "platform/scene/routine_handle.h"

namespace QARVO::Play::Effect::Controller {

// Plays one visual effect template: builds its pieces once, starts each at its start time on play
// time, follows its owner's position and facing when the template says so, ends by its play time, by
// a stop, or with its owner, and then gives back its duplication count, its anchor and itself.
// Templates name it "VisualEffectController".
class VisualEffectController : public platform::Component, public IEffectController {
public:
    void SetOwner(platform::SceneObject* owner) { _ownerTransform = owner; }
    void InitEffect(int32_t serial, std::string effectDataId, ControllerPoolWatch controllerPool, AngleDelegate angleDelegate);
    void Attach(Entities::ICommonEntity* effectEntity, EffectParent& parent, float scale);
    void SetActive(bool active) { Owner().SetActive(active); }
    // `flag` is true only when the play time ran out.
    void Detach(bool flag);
    void OnEntityRemoved();
    void UpdateByTime(float dt) override;
    void UpdatePosition();
    void UpdateRotation();
    void SetPosition(platform::Vector3 position);
    // The 2D vector turned counter-clockwise by `degrees`.
    static platform::Vector3 Rotate(platform::Vector3 v, float degrees);

    int32_t DuplicateCount() const { return _duplicateCount; }
    const std::vector<VisualEffectMutation>& EffectMutationList() const { return _effectMutationList; }
    const std::vector<platform::Ref<VisualEffectEntity>>& Entities() const { return _effectList; }
    const std::string& EffectDataId() const { return _effectDataId; }
    float PlayTime() const { return _playTime; }
    bool Loop() const { return _loop; }

    EffectParent* Parent() const override { return _parent.Get(); }
    void SetParent(EffectParent* parent) override { _parent = parent; }
    int32_t Serial() const override { return _serial; }
    bool IsPlaying() const override { return _isPlaying; }
    float ElapsedTime() const override { return _elapsedTime; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_effectMutationList", &VisualEffectController::_effectMutationList)
            .Value("PlayTime", &VisualEffectController::_playTime)
            .Value("_startPosition", &VisualEffectController::_startPosition)
            .Value("_followPosition", &VisualEffectController::_followPosition)
            .Value("_startRotation", &VisualEffectController::_startRotation)
            .Value("_followRotation", &VisualEffectController::_followRotation)
            .Value("_removeWithEntity", &VisualEffectController::_removeWithEntity)
            .Value("Loop", &VisualEffectController::_loop)
            .Value("_loopRemoveTime", &VisualEffectController::_loopRemoveTime)
            .Value("_duplicateCount", &VisualEffectController::_duplicateCount);
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void BuildEntities();
    platform::FrameRoutine DetachAfter(float seconds);

    int32_t _serial = 0;
    bool _isPlaying = false;
    platform::Ref<EffectParent> _parent;
    float _elapsedTime = 0;
    std::string _effectDataId;
    std::vector<VisualEffectMutation> _effectMutationList;
    ControllerPoolWatch _controllerPool;
    std::vector<platform::Ref<VisualEffectEntity>> _effectList;
    // The pieces are made once per controller, whatever the mutations yield.
    bool _entitiesBuilt = false;
    float _currentSpeed = 1;
    float _playTime = 0;
    bool _startPosition = false;
    bool _followPosition = false;
    bool _startRotation = false;
    bool _followRotation = false;
    bool _removeWithEntity = false;
    bool _loop = false;
    float _loopRemoveTime = 0;
    int32_t _duplicateCount = -1;
    platform::RoutineHandle _reserveDetach;
    platform::Ref<platform::SceneObject> _ownerTransform;
    Entities::ICommonEntity* _entity = nullptr;
    AngleDelegate _angleDelegate;
};

}  // namespace QARVO::Play::Effect::Controller
