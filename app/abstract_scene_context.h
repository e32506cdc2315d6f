#pragma once

#include "foundation/asset/game_context_type.h"
#include "platform/async/task.h"
#include "platform/scene/frame_routine.h"

class GameContext;
class ServiceManager;

namespace platform {
class Canvas;
}

// One top-level scene as the game manager drives it: the context loads its scene, is entered once
// the scene is there, is ticked while it is the current context, and is left before another scene
// replaces it. Contexts are plain objects that live as long as the game manager.
class AbstractSceneContext {
public:
    virtual ~AbstractSceneContext() = default;

    // True from the start of a scene load until the loaded context has been entered; shared by all
    // contexts. While it is set, the game manager ignores every scene switch.
    inline static bool IsLoading = false;

    // The scene's main canvas, set when the context is entered; it belongs to the scene.
    platform::Canvas* MainCanvas = nullptr;
    // Whether this load is the first entry after start-up.
    bool FirstTimeLoading = false;

    // The run the scene belongs to, handed in by the game manager as it loads the scene; nullptr in a loop
    // that runs without one (a tool, a test of the screens).
    void SetGame(GameContext* game) { game_ = game; }
    GameContext* Game() const { return game_; }

    virtual GameContextType ContextType() const = 0;
    virtual bool IsConnected() const { return false; }
    // One frame after the scene has loaded, just before EnterContext.
    virtual void AllSceneLoadComplete() {}
    virtual void EnterContext() = 0;
    // Run to its end before the next scene is loaded.
    virtual platform::FrameRoutine LeaveContext() = 0;
    virtual void FixedUpdate() {}
    virtual void Update() {}

    // Starts loading the context's scene and ends at once; the context is entered one frame after the
    // load completes. A load that fails, or an entry that throws, clears IsLoading, is logged, and
    // sends the player back to the lobby.
    platform::FrameRoutine DoLoadSceneAsync(bool firstTimeLoading);

protected:
    // The service registry of the handed run (the process's when none was handed).
    ServiceManager& Services() const;

private:
    platform::FrameRoutine EnterWhenLoaded(platform::Task<bool> load);

    GameContext* game_ = nullptr;
};
