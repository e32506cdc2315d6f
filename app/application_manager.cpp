/*
 * Forwards a quit request to the current game loop after checking that one exists.
 */
#include "app/application_manager.h"

#include "platform/scene/game_loop.h"

void ApplicationManager::Quit() {
    if (platform::GameLoop::Exists()) platform::GameLoop::Current().Quit();
}
