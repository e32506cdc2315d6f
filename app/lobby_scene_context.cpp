/*
 * Runs the lobby's entry and exit. EnterContext does the immediate work, then starts EnterRoutine
 * on the game manager, which spreads the rest over frames: player, main screen, profile, refresh,
 * and last the finish step of the loading screen. The popup canvases live in the game manager's
 * slots; this class remembers which ones it offered, so that leaving removes those and no others.
 * Hooks the lobby has not installed are skipped.
 */
#include "app/lobby_scene_context.h"

#include <exception>
#include <string>

#include "app/current_loading_context.h"
#include "app/game_manager.h"
#include "app/lobby_entry_hooks.h"
#include "app/services/service_manager.h"
#include "battle/view/manager/context_sounds.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/exception_message.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "services/ads/ads_manager.h"
#include "ui/device/energy_save_controller.h"

namespace {

// A canvas the lobby does not hand over leaves the one in place.
void Adopt(platform::Canvas*& slot, platform::Canvas* offered) {
    if (offered) slot = offered;
}

}  // namespace

void LobbySceneContext::EnterContext() {
    platform::Log::Info("The lobby is entered");
    if (LoadingContext* loading = CurrentLoadingContext()) loading->OnLobbySceneEntered();
    QARVO::Play::Manager::ContextSounds::EnterLobby();
    AdoptCanvases();
    Services().SetServiceReady();
    EnergySaveController::Instance().EnterScene(GameContextType::Lobby);
    // Started last, so the canvases are adopted and the services told they are ready before the
    // routine's waits begin.
    GameManager::Instance().StartRoutine(EnterRoutine());
}

void LobbySceneContext::AdoptCanvases() {
    const LobbyEntryHooks& hooks = LobbyEntryHooks::Installed();
    // Without the hook the method returns early, and the main canvas and the remembered popup
    // canvases keep their values.
    if (!hooks.Canvases) {
        platform::Log::Warning("The lobby hands over no canvases: the popups stay where they are");
        return;
    }
    const LobbyCanvases canvases = hooks.Canvases();
    // Taken even when it is null, unlike the popup slots, which keep their canvas when none is
    // offered.
    MainCanvas = canvases.Main;
    GameManager& manager = GameManager::Instance();
    Adopt(manager.PopupCanvas, canvases.Popup);
    Adopt(manager.FullPopupCanvas, canvases.FullPopup);
    Adopt(manager.SystemPopupCanvas, canvases.SystemPopup);
    adoptedPopup_ = canvases.Popup;
    adoptedFullPopup_ = canvases.FullPopup;
    adoptedSystemPopup_ = canvases.SystemPopup;
}

platform::FrameRoutine LobbySceneContext::EnterRoutine() {
    ServiceManager& services = Services();
    services.EnterLobbyRoutineDone = false;
    while (!Services().IsPlayerReady()) co_yield platform::WaitNextFrame{};
    // Turns true as soon as the player is ready, ahead of the remaining steps, so it does not mean
    // that the loading screen has finished.
    Services().EnterLobbyRoutineDone = true;
    co_yield platform::WaitNextFrame{};
    platform::GameLoop::Current().SetTargetFrameRate(PlayerPrefsManager::Get<int32_t>(PlayerPrefsKey::TargetFrame, kDefaultTargetFrame));
    QARVO::VendraAds::AdsManager::Instance().PreLoadAds(1);
    const LobbyEntryHooks& hooks = LobbyEntryHooks::Installed();
    // The wait has no time limit: while the hook answers false, the finish step below is not
    // reached and the loading screen is not told to end.
    if (hooks.LobbyMainExists) {
        while (!hooks.LobbyMainExists()) co_yield platform::WaitNextFrame{};
    } else {
        platform::Log::Warning("The lobby scene tells nothing of its main screen: the entry does not wait for it");
    }
    if (FirstTimeLoading && hooks.PublishProfile) {
        platform::FireAndForget(hooks.PublishProfile(), "publishing the public profile");
        co_yield platform::WaitNextFrame{};
    }
    if (hooks.Refresh) {
        // Kept in a local so that its outcome can be read after the wait. A failed refresh is only
        // logged, and the entry still goes on to finish loading.
        platform::Task<void> refresh = hooks.Refresh();
        co_yield refresh;
        if (refresh.IsFaulted()) platform::Log::Warning("The lobby's refresh failed: " + platform::ExceptionMessage(refresh.Exception()));
    }
    // Looked up again instead of being kept from EnterContext, because many frames may have passed
    // since then.
    if (LoadingContext* loading = CurrentLoadingContext()) loading->OnFinishLoading();
}

// The lobby's canvases go with the next scene load; a popup that finishes loading after that must not
// stretch itself under one of them.
void LobbySceneContext::ForgetSceneCanvases() {
    GameManager& manager = GameManager::Instance();
    // Emptied only if the slot still holds the canvas offered on entry; one that was put there
    // since stays in place.
    if (adoptedPopup_ && manager.PopupCanvas == adoptedPopup_) manager.PopupCanvas = nullptr;
    if (adoptedFullPopup_ && manager.FullPopupCanvas == adoptedFullPopup_) manager.FullPopupCanvas = nullptr;
    if (adoptedSystemPopup_ && manager.SystemPopupCanvas == adoptedSystemPopup_) manager.SystemPopupCanvas = nullptr;
    adoptedPopup_ = adoptedFullPopup_ = adoptedSystemPopup_ = nullptr;
}

platform::FrameRoutine LobbySceneContext::LeaveContext() {
    QARVO::Play::Manager::ContextSounds::Leave();
    // Done before the yield, so the slots no longer point at the lobby's canvases during the
    // waited frame.
    ForgetSceneCanvases();
    co_yield platform::WaitNextFrame{};
}
