#pragma once

#include <cstdint>
#include <optional>
#include <queue>
#include <span>
#include <string>

#include "foundation/locale/code_locale.h"
#include "foundation/locale/locale_arg.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/lobby_common/system_message_view.h"

namespace QARVO::Lobby::Common {

// The toast panel: short messages that rise and fade in over the screen. An immediate message goes to
// the first slot and cuts off the one there; queued messages, at most _maxMessageCount waiting, show
// one after another in the second slot. The panel belongs to the scene it was made in; messages
// waiting at a scene change are lost, and the next push makes a new panel.
class SystemMessagePanel : public platform::Component {
public:
    static constexpr const char* ResourcePath = "Prefabs/SystemMessagePanel";

    // The live panel, made from the built-in template in the current scene when there is none;
    // nullptr, logged, when the template is missing.
    static SystemMessagePanel* Instance();

    // The code text, as an immediate message.
    void PushMessage(CodeLocale codeLocale, std::span<const LocaleArg> args = {});
    // The text of a locale key, queued or immediate.
    void PushMessage(std::string_view key, bool isQueueMessage, std::span<const LocaleArg> args);
    // The text itself; an empty one is ignored, and a full queue drops a queued one.
    void PushMessage(std::string message, bool isQueueMessage);
    // Deactivates the panel when nothing waits and neither slot is animating.
    void Hide();

    size_t QueuedCount() const { return _queueMessages.size(); }
    bool IsShowing() const { return _sequence.IsActive(); }
    bool IsShowingQueued() const { return _queueMessageSequence.IsActive(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_messageView", &SystemMessagePanel::_messageView, platform::Need::Required)
            .Reference("_queueMessageView", &SystemMessagePanel::_queueMessageView, platform::Need::Required)
            .Value("_maxMessageCount", &SystemMessagePanel::_maxMessageCount);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    // Shows the message in the view, cutting off what the view showed; the view hides when its
    // animation ends.
    void Play(SystemMessageView* view, platform::Sequence& running, const std::string& message);

    platform::Ref<SystemMessageView> _messageView;
    platform::Ref<SystemMessageView> _queueMessageView;
    int32_t _maxMessageCount = 10;
    std::queue<std::string> _queueMessages;
    std::optional<std::string> _message;
    platform::Sequence _sequence;
    platform::Sequence _queueMessageSequence;

    static inline platform::Ref<SystemMessagePanel> _instance;
};

}  // namespace QARVO::Lobby::Common
