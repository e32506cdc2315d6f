/*
 * Writes the server clock's local time into the overlay's text on every update.
 */
#include "ui/lock_screen.h"

#include "foundation/time/game_server_clock.h"
#include "platform/format/format.h"

std::string LockScreen::ClockText(const platform::DateTime& local) {
    return platform::Format("{0:D2} : {1:D2}", local.Hour(), local.Minute());
}

void LockScreen::Update() {
    QvText* text = _timeText.Get();
    // Until a clock is registered, the text keeps what it had.
    if (text && GameServerClock::IsRegistered()) text->SetText(ClockText(GameServerClock::Current().Local()));
}
