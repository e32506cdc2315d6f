/*
 * Shows a message box with a retry and a restart button, and lets at most one of the two answer
 * through a flag that both share. When no box opens, retry is run at once.
 */
#include "app/entry/connection_lost_box.h"

#include <memory>
#include <utility>

#include "platform/core/log.h"
#include "ui/logged_locale.h"
#include "ui/message_box/message_box.h"

namespace EntryPoint {

void ConnectionLostBox::Show(std::function<void()> retry, std::function<void()> restart) {
    // Whichever button is pressed, only one answer goes back.
    auto answered = std::make_shared<bool>(false);
    // The flag is set before the action runs, so an action that leads back to either button cannot
    // answer twice.
    auto once = [answered](std::function<void()> action) {
        return [answered, action = std::move(action)] {
            if (*answered) return;
            *answered = true;
            if (action) action();
        };
    };
    auto* box = UI::MessageBox::Show(GetLoggedLocale("UI_ConnectionLost_Title"), GetLoggedLocale("UI_ConnectionLost_Message"),
                                     UI::MessageBoxButtons::OKCancel, GetLoggedLocale("UI_ConnectionLost_Retry"),
                                     GetLoggedLocale("UI_ConnectionLost_Restart"), once(retry), once(restart), false, true, false);
    // once takes its action by value, so retry is still whole here although a copy went into the
    // button.
    if (!box) {
        platform::Log::Error("The connection-lost box cannot open: the held writes are sent again");
        if (retry) retry();
    }
}

}  // namespace EntryPoint
