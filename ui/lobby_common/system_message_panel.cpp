/*
 * Shows short messages on two independent views: an immediate one, where the newest message
 * replaces the current one, and a queued one, where messages play in turn. PushMessage only stores
 * the text and activates the panel; Update starts the playback. When a sequence completes it hides
 * its view, and Hide deactivates the panel once nothing is waiting or playing.
 */
#include "ui/lobby_common/system_message_panel.h"

#include <utility>

#include "foundation/locale/code_locale_manager.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "platform/core/log.h"
#include "platform/ui/templates/ui_template.h"
#include "ui/logged_locale.h"

namespace QARVO::Lobby::Common {
namespace {

void HideView(SystemMessageView* view) {
    if (view) view->Owner().SetActive(false);
}

}  // namespace

SystemMessagePanel* SystemMessagePanel::Instance() {
    // The panel is made again when the earlier one is gone. If making it fails, null is returned
    // and the next call tries again, so callers must check the result.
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
        // A full queue drops the new message and keeps those already waiting.
        if (static_cast<int32_t>(_queueMessages.size()) < _maxMessageCount) _queueMessages.push(std::move(message));
    } else {
        _message = std::move(message);
    }
    Owner().SetActive(true);
}

void SystemMessagePanel::Hide() {
    // The views finish at different times, so one ending must not switch off the panel under the
    // other.
    if (!_queueMessages.empty() || _message || _sequence.IsActive() || _queueMessageSequence.IsActive()) return;
    Owner().SetActive(false);
}

void SystemMessagePanel::Update() {
    if (_message) {
        Play(_messageView.Get(), _sequence, *_message);
        _message.reset();
    }
    // Queued messages wait for their own view only; an immediate message does not hold them back.
    if (!_queueMessageSequence.IsActive() && !_queueMessages.empty()) {
        std::string next = std::move(_queueMessages.front());
        _queueMessages.pop();
        Play(_queueMessageView.Get(), _queueMessageSequence, next);
    }
}

void SystemMessagePanel::Play(SystemMessageView* view, platform::Sequence& running, const std::string& message) {
    if (!view) return;
    // Left running, the old sequence would hide the view under the new message when it completes.
    running.Kill();
    view->Owner().SetActive(true);
    running = view->SetData(message);
    // The lambda keeps a reference to running, so Play must be given a member of the panel, not a
    // local sequence.
    running.SetTarget(*this).OnComplete([this, view, &running] {
        view->Owner().SetActive(false);
        // Cleared before Hide, which returns early while either sequence is active.
        running = {};
        Hide();
    });
}

}  // namespace QARVO::Lobby::Common
