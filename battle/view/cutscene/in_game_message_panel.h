#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "ui/widgets/qv_text.h"

class ActorEntity;

// A short message with a monster's icon, announced by a monster trigger: fades in, holds and fades out.
class InGameMessagePanel : public platform::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHoldSeconds = 1.0f;

    // Only monsters show a message.
    void ShowActorMessage(const ActorEntity* actorEntity, const std::string& message);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &InGameMessagePanel::_canvasGroup)
            .Reference("_messageText", &InGameMessagePanel::_messageText)
            .Reference("_icon", &InGameMessagePanel::_icon);
    }

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<QvText> _messageText;
    platform::Ref<platform::Image> _icon;
};
