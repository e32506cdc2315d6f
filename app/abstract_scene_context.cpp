/*
 * Loads a context's scene and enters the context once the scene is there, in two routines. The
 * first takes the shared IsLoading flag and hands the load to the second, which waits for it,
 * enters the context and releases the flag. Whatever goes wrong on the way is gathered as text and
 * answered in one place at the end.
 */
#include "app/abstract_scene_context.h"

#include <exception>
#include <string>

#include "app/game_context.h"
#include "app/game_manager.h"
#include "app/scene_manager.h"
#include "app/services/service_manager.h"
#include "platform/core/exception_message.h"

platform::FrameRoutine AbstractSceneContext::DoLoadSceneAsync(bool firstTimeLoading) {
    FirstTimeLoading = firstTimeLoading;
    if (IsLoading) co_return;
    IsLoading = true;
    // Hosted by the game manager, which owns this context: if the manager goes, the wait goes with it.
    GameManager::Instance().StartRoutine(EnterWhenLoaded(SceneManager::Instance().LoadSceneAsync(ContextType())));
}

platform::FrameRoutine AbstractSceneContext::EnterWhenLoaded(platform::Task<bool> load) {
    co_yield load;
    const std::string scene(platform::EnumName(ContextType()));
    std::string failure;
    if (load.IsFaulted()) {
        failure = "the scene of " + scene + " could not load: " + platform::ExceptionMessage(load.Exception());
    } else if (!load.IsCompletedSuccessfully() || !load.Result()) {
        failure = "there is no scene for " + scene;
    } else {
        co_yield platform::WaitNextFrame{};
        try {
            AllSceneLoadComplete();
            EnterContext();
        } catch (...) {
            failure = "entering " + scene + " failed: " + platform::ExceptionMessage(std::current_exception());
        }
    }
    // Cleared before the recovery, because the game manager ignores scene switches while the flag
    // is set and the way back to the lobby is itself a switch.
    IsLoading = false;
    if (!failure.empty()) GameManager::Instance().RecoverFromFailedSwitch(ContextType(), failure);
}

ServiceManager& AbstractSceneContext::Services() const { return game_ ? game_->Services() : ServiceManager::Instance(); }
