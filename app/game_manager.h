#pragma once

#include <memory>
#include <string>

#include "app/abstract_scene_context.h"
#include "app/game_play_scene_context.h"
#include "app/loading_context.h"
#include "app/lobby_scene_context.h"
#include "battle/core/scene/game_play_data.h"
#include "foundation/asset/game_context_type.h"
#include "foundation/singleton_for_component.h"
#include "foundation/time/server_time.h"
#include "platform/datetime/date_time.h"
#include "platform/scene/frame_routine.h"
#include "ui/popup/popup_canvas_set.h"

// The one persistent scene object of a run: it owns the server clock, the lobby and battle scene
// contexts and the current one, and the three popup canvases of the current scene. Every frame it
// moves the server clock and then ticks the current context; every fixed step it ticks the context's
// fixed step. It switches between the lobby and the battle behind the loading page.
//
// Lifetime: the contexts and the clock live as long as the manager; the canvases belong to the scene
// that handed them over and are replaced by each context that is entered.
//
// Its popup canvases (PopupCanvas, FullPopupCanvas, SystemPopupCanvas) and its clock are the ones the
// popups and the time displays use while it lives.
class GameManager : public SingletonForComponent<GameManager>, public UI::PopupCanvasSet {
public:
    // True while a scene switch runs the current context's leave routine.
    bool IsLeavingCurrentScene = false;
    bool IsToolMode = false;
    // Never set: the server clock always comes from the sign-in record.
    bool UseLocalTime = false;

    void SetToolMode(bool value);

    // The context that receives the ticks; nullptr until the first switch.
    AbstractSceneContext* CurrentSceneContext() const { return currentSceneContext_; }
    // The loading context the loading page shows; nullptr when it shows none. Every loading step is
    // reported here and skipped when there is none.
    LoadingContext* CurrentLoadingContext() const;
    const ::ServerTime& ServerTime() const { return _serverTime; }
    // The battle's context, for installing the presentation of the battles to come.
    QARVO::Play::GamePlaySceneContext& GamePlayContext() { return _gamePlaySceneContext; }

    // The server clock from the sign-in record: its last log-on time (UTC) and the player's offset
    // from UTC in hours.
    void SetServerUtcTime(platform::DateTime latestLogonTime, double timeOffset);
    void ShowLoading(std::shared_ptr<LoadingContext> context);
    void ShowVersion(std::string version);

    // For Lobby, runs LoadLobbySceneContext to its end; nothing for any other type.
    platform::FrameRoutine EnterContext(GameContextType type);
    // The first entry into the lobby: the loading context already shown (by start-up) goes on, or
    // a new entry-to-lobby one.
    platform::FrameRoutine LoadLobbySceneContext();
    platform::FrameRoutine LoadInGameToLobbySceneContext();
    // Enters a battle with the request. The loading page is always shown; `showLoading` has no effect.
    platform::FrameRoutine LoadInGameSceneContext(QARVO::Play::GamePlayData data, bool showLoading);
    // The switch itself: ignored while a scene loads; otherwise the current context is left, the
    // target becomes current at once (it is ticked from the next frame, before its scene is there)
    // and its scene starts loading.
    platform::FrameRoutine LoadSceneContext(GameContextType type, bool firstTimeLoading);

    // A switch that could not load or enter its scene: logged, and the player goes back to the lobby
    // (a failed lobby has nowhere to go back to).
    void RecoverFromFailedSwitch(GameContextType type, const std::string& failure);

    // Tears the registered manager down: its scene object is destroyed (at the end of the frame).
    static void Release();

protected:
    void Init() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static void InstallEffectHooks();
    void InstallBattleShell();

    AbstractSceneContext* currentSceneContext_ = nullptr;
    LobbySceneContext _lobbySceneContext;
    QARVO::Play::GamePlaySceneContext _gamePlaySceneContext;
    ::ServerTime _serverTime;
    // Set in Init: this one installed the loading source and the battle shell, and withdraws them.
    bool isTheInstance_ = false;
};
