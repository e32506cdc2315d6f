/*
 * Writes the server's time, as local time, to the lock screen on every update; five past nine
 * reads "09 : 05".
 */
#include "app/lock_screen.h"

#include "app/game_manager.h"
#include "platform/format/format.h"

std::string LockScreen::ClockText(const platform::DateTime& local) {
    return platform::Format("{0:D2} : {1:D2}", local.Hour(), local.Minute());
}

void LockScreen::Update() {
    QvText* text = _timeText.Get();
    GameManager* manager = GameManager::Existing();
    if (text && manager) text->SetText(ClockText(manager->ServerTime().Local()));
}
