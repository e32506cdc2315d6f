#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Common {

// One slot of the toast panel: a text that rises and fades in, holds, and is gone.
class SystemMessageView : public platform::Component {
public:
    static constexpr float kRise = 150;
    static constexpr double kRiseSeconds = 0.5;
    static constexpr double kHoldSeconds = 1;

    // Shows the message from the view's origin, transparent; together it rises to kRise and fades in
    // over kRiseSeconds, then holds for kHoldSeconds. The caller plays on with the sequence.
    platform::Sequence SetData(const std::string& message);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_messageText", &SystemMessageView::_messageText, platform::Need::Required)
            .Reference("_messageCanvasGroup", &SystemMessageView::_messageCanvasGroup, platform::Need::Required);
    }

private:
    platform::Ref<QvText> _messageText;
    platform::Ref<platform::CanvasGroup> _messageCanvasGroup;
};

}  // namespace QARVO::Lobby::Common
