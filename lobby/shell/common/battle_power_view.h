#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/sequence.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Common {

// The floating rise or fall of the party's battle power: an arrow and the grouped amount that rise
// and fade in, then hold.
class BattlePowerView : public platform::Component {
public:
    static constexpr float kRise = 150;
    static constexpr double kRiseSeconds = 0.5;
    static constexpr double kHoldSeconds = 1;

    // The amount as shown: grouped, whole, no sign.
    static std::string DeltaText(float dps);

    platform::Sequence SetData(bool isUp, float dps);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_up", &BattlePowerView::_up, platform::Need::Required)
            .Reference("_down", &BattlePowerView::_down, platform::Need::Required)
            .Reference("_dps", &BattlePowerView::_dps, platform::Need::Required)
            .Reference("_messageCanvasGroup", &BattlePowerView::_messageCanvasGroup, platform::Need::Required);
    }

    // For views built in code rather than from a template.
    void Bind(platform::SceneObject& up, platform::SceneObject& down, QvText& dps, platform::CanvasGroup& group);

private:
    platform::Ref<platform::SceneObject> _up;
    platform::Ref<platform::SceneObject> _down;
    platform::Ref<QvText> _dps;
    platform::Ref<platform::CanvasGroup> _messageCanvasGroup;
};

}  // namespace QARVO::Lobby::Common
