/*
 * Shows short messages on two independent tracks: an immediate one, where a new message replaces
 * the one showing, and a queued one, where messages wait their turn. The push methods only store
 * the text and switch the panel on; Update then passes it to the view of its track. When a view's
 * sequence completes, the view is hidden and Hide switches the panel off, provided neither track
 * has anything left.
 */
#include "app/lobby_common/system_message_panel.h"

#include <utility>

#include "app/logged_locale.h"
#include "foundation/locale/code_locale_manager.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "platform/core/log.h"
#include "platform/ui/templates/ui_template.h"

namespace QARVO::Lobby::Common {
namespace {

void HideView(SystemMessageView* view) {
    if (view) view->Owner().SetActive(false);
}

}  // namespace

SystemMessagePanel* SystemMessagePanel::Instance() {
    // A live panel is reused. A failed build leaves the reference empty, so the next call tries
    // again.
    if (SystemMessagePanel* live = _instance.Get()) return live;
    const auto asset = platform::Resources::Shared().Load<platform::ObjectTemplate>(ResourcePath);
    const auto parsed = asset ? platform::UiTemplate::Parse("SystemMessagePanel", asset->Text()) : nullptr;
    SystemMessagePanel* made = parsed ? parsed->Instantiate<SystemMessagePanel>(nullptr) : nullptr;
    if (!made) platform::Log::Error(std::string("No toast panel can be made from \"") + ResourcePath + "\"");
    _instance = platform::Ref<SystemMessagePanel>(made);
    return made;
}

void SystemMessagePanel::Awake() {
    HideView(_messageView.Get());
    HideView(_queueMessageView.Get());
}

void SystemMessagePanel::PushMessage(CodeLocale codeLocale, std::span<const LocaleArg> args) {
    PushMessage(CodeLocaleManager::GetValue(codeLocale, args), false);
}

void SystemMessagePanel::PushMessage(std::string_view key, bool isQueueMessage, std::span<const LocaleArg> args) {
    PushMessage(GetLoggedLocale(key, args), isQueueMessage);
}

void SystemMessagePanel::PushMessage(std::string message, bool isQueueMessage) {
    if (message.empty()) return;
    if (isQueueMessage) {
        // Beyond the limit a message is dropped. The one on screen has already left the queue:
        // with a limit of 3, one showing and 3 waiting, a further one is lost.
        if (static_cast<int32_t>(_queueMessages.size()) < _maxMessageCount) _queueMessages.push(std::move(message));
    } else {
        // There is a single slot: of two messages pushed before the next Update, only the later is
        // shown.
        _message = std::move(message);
    }
    Owner().SetActive(true);
}

void SystemMessagePanel::Hide() {
    if (!_queueMessages.empty() || _message || _sequence.IsActive() || _queueMessageSequence.IsActive()) return;
    Owner().SetActive(false);
}

void SystemMessagePanel::Update() {
    if (_message) {
        ShowImmediate(*_message);
        _message.reset();
    }
    if (!_queueMessageSequence.IsActive() && !_queueMessages.empty()) {
        // Moved out before the pop, which destroys the front element.
        std::string next = std::move(_queueMessages.front());
        _queueMessages.pop();
        ShowQueued(next);
    }
}

void SystemMessagePanel::ShowImmediate(const std::string& message) {
    SystemMessageView* view = _messageView.Get();
    if (!view) return;
    // The running sequence is ended first, so that two never drive the same view.
    _sequence.Kill();
    view->Owner().SetActive(true);
    _sequence = view->SetData(message);
    _sequence.SetTarget(*this).OnComplete([this, view] {
        view->Owner().SetActive(false);
        // Cleared before Hide, which leaves the panel on while this handle is active.
        _sequence = {};
        Hide();
    });
}

void SystemMessagePanel::ShowQueued(const std::string& message) {
    SystemMessageView* view = _queueMessageView.Get();
    if (!view) return;
    view->Owner().SetActive(true);
    // Nothing has to be killed here: Update calls this only when no queued sequence is active.
    _queueMessageSequence = view->SetData(message);
    _queueMessageSequence.SetTarget(*this).OnComplete([this, view] {
        view->Owner().SetActive(false);
        _queueMessageSequence = {};
        Hide();
    });
}

}  // namespace QARVO::Lobby::Common
