#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/frame_routine.h"
#include "ui/message_box/dialog_popup.h"
#include "ui/message_box/message_box_buttons.h"

namespace UI {

// The shared dialog: a title, a message, OK and an optional Cancel, each with an action. It is made
// at once from the built-in resources, so it can open at any time (during another popup's creation,
// before the asset service is ready). OK and Cancel run their action and close; the close button and
// the backdrop close without either; the back key presses Cancel, also for a box without one. The
// actions run before the box leaves the stack, so a popup they open goes above the closing box.
class MessageBox : public DialogPopup {
public:
    using Action = std::function<void()>;

    static constexpr const char* Path = "MessageBox";

    // Each opener gives the box it opened; nullptr, logged, when the built-in template is missing.
    // OK only, no close button, on the full-screen canvas with the lobby hidden.
    static MessageBox* Show(std::string title, std::optional<std::string> message);
    static MessageBox* Show(std::string title, std::optional<std::string> message, Action onOk, bool showCloseButton,
                            bool isFullPopup, bool showLobby);
    static MessageBox* Show(std::string title, std::optional<std::string> message, MessageBoxButtons buttons, Action onOk,
                            Action onCancel, bool showCloseButton, bool isFullPopup, bool showLobby);
    // OK and Cancel.
    static MessageBox* Show(std::string title, std::optional<std::string> message, Action onOk, Action onCancel,
                            bool showCloseButton, bool isFullPopup, bool showLobby);
    // The full form; the others call it without button texts.
    static MessageBox* Show(std::string title, std::optional<std::string> message, MessageBoxButtons buttons,
                            std::optional<std::string> okText, std::optional<std::string> cancelText, Action onOk,
                            Action onCancel, bool showCloseButton, bool isFullPopup, bool showLobby);
    // Asks whether to quit; OK quits the application.
    static MessageBox* ShowApplicationQuit();

    // Puts the box on the stack and fills it.
    void SetData(const std::string& title, const std::optional<std::string>& message, MessageBoxButtons buttons,
                 const std::optional<std::string>& okText, const std::optional<std::string>& cancelText, Action onOk,
                 Action onCancel, bool showCloseButton);
    void OnOkButtonDown() override;
    void OnCancelButtonDown() override;
    void OnClose() override;

    const MessageBoxResult& Result() const { return *_result; }
    // Yields a frame at a time until the box has closed.
    platform::FrameRoutine Wait() const;

private:
    Action _onOk;
    Action _onCancel;
    // Shared with Wait, which may look at it after the box has gone.
    std::shared_ptr<MessageBoxResult> _result = std::make_shared<MessageBoxResult>();
};

}  // namespace UI
