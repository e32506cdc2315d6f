#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"

class ActorEntity;

namespace QARVO::Play::View::BossMonster {

// The trailing bar behind an hp bar: after a hit it still shows the hp before the hit and drains
// toward the current hp, faster the larger the gap (never slower than 0.1 fill per second of engine
// time). A heal or any other rise snaps it to the hp at once.
class GaugeDelta : public platform::Component {
public:
    static constexpr float kLeastDrainPerSecond = 0.1f;

    // A different target than the one followed so far starts the trail over, full.
    void CheckTarget(const ActorEntity* target);
    // A hit from `beforeRatio` to `targetRatio`: the trail keeps the lower of its fill and the
    // ratio before the hit and drains to the new ratio.
    void SetDelta(float beforeRatio, float targetRatio);
    // Both the trail and its target at `ratio`.
    void Set(float ratio);
    void Clear();

    float ProcessingRatio() const { return _processingRatio; }
    float TargetRatio() const { return _targetRatio; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_deltaImage", &GaugeDelta::_deltaImage).Reference("_tailObject", &GaugeDelta::_tailObject);
    }

protected:
    void Update() override;

private:
    platform::Ref<platform::Image> _deltaImage;
    platform::Ref<platform::SceneObject> _tailObject;
    const ActorEntity* _currentTarget = nullptr;
    float _processingRatio = 1;
    float _targetRatio = 1;
};

}  // namespace QARVO::Play::View::BossMonster
