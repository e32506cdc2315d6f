#pragma once

#include "app/entry/entry_bootstrap.h"
#include "cloud/server_type.h"
#include "foundation/asset/game_context_type.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/ref.h"

namespace platform {
class Canvas;
class SceneManager;
}  // namespace platform

namespace EntryPoint {

// The entry scene's behaviour that runs start-up and then enters the lobby. Whatever its authored
// start context or tool mode, start-up enters the lobby with tool mode off.
class Starter : public platform::Component {
public:
    inline static bool IsToolMode = false;
    inline static GameContextType StartContextType = GameContextType::Lobby;

    bool StarterToolMode() const { return _isToolMode; }
    void SetStarterToolMode(bool value) { _isToolMode = value; }
    // The start context and the environment, as authored.
    ::GameContextType ContextType() const { return _startContextType; }
    void SetContextType(::GameContextType value) { _startContextType = value; }
    ::ServerType Environment() const { return _serverType; }
    void SetEnvironment(::ServerType value) { _serverType = value; }
    const EntryBootstrap& Bootstrap() const { return _bootstrap; }

    // Runs the start-up routine on the game manager's object.
    void StartEnterRoutine();

protected:
    void Awake() override;

private:
    platform::FrameRoutine EnterRoutine();

    bool _isToolMode = false;
    ::GameContextType _startContextType = ::GameContextType::Lobby;
    ::ServerType _serverType = ::ServerType::Dev;
    bool _tutorialForceDone = false;
    EntryBootstrap _bootstrap;
    bool _bootStrapInit = false;
};

// Hands the scene's three popup canvases to the game manager and starts the starter.
class EntryScene : public platform::Component {
public:
    platform::Ref<Starter> _starter;
    platform::Ref<platform::Canvas> _popupCanvas;
    platform::Ref<platform::Canvas> _fullPopupCanvas;
    platform::Ref<platform::Canvas> _systemPopupCanvas;

protected:
    void Start() override;
};

// The name the entry scene is loaded by.
inline constexpr const char* kEntrySceneName = "EntryScene";

// Registers the entry scene: the game manager, the three popup canvases, the starter for the given
// environment and the entry behaviour.
void RegisterEntryScene(platform::SceneManager& scenes, ::ServerType serverType);

}  // namespace EntryPoint
