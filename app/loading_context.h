#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/in_game_to_lobby_step.h"
#include "app/loading_type.h"
#include "foundation/asset/entry_to_lobby_step.h"
#include "foundation/asset/lobby_to_in_game_step.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine_handle.h"

class CoroutineManager;

// One loading-screen transition: the progress (0 to 100) the loading page shows, the key of the text
// under it, and the target the progress creeps towards. The code that loads reports named steps;
// each step sets the text and moves the target to the percentage of the step after it, so the bar
// keeps moving while a step is under way and never passes the next step before that is reported.
// A step of another kind than the context's own is ignored.
//
// From construction a ticker on the persistent routine host moves the progress every 0.1 s of real
// time until it reaches 100: entry-to-lobby contexts creep 3 to 6 points a tick, the two battle
// transitions jump to 100 at their finish step. Without a game loop there is no host and nothing
// ticks. Main thread only; the ticker ends with the context.
class LoadingContext {
public:
    static constexpr const char* kLocaleKeyFormat = "Data_Type_Loading_{0}";

    explicit LoadingContext(LoadingType type);
    virtual ~LoadingContext();
    LoadingContext(const LoadingContext&) = delete;
    LoadingContext& operator=(const LoadingContext&) = delete;

    static std::shared_ptr<LoadingContext> CreateEntryToLobby();
    static std::shared_ptr<LoadingContext> CreateLobbyToInGame();
    static std::shared_ptr<LoadingContext> CreateInGameToLobby();

    int32_t CurProgress = 0;
    // None until the first step.
    std::optional<std::string> LoadingLocaleKey;
    // The next tick sets the progress to 100 and ends the ticking.
    bool ForceDone = false;
    const LoadingType Type;

    bool IsDone() const { return CurProgress == 100; }
    // The target the progress moves towards.
    int32_t NextProgress() const { return nextProgress; }

    virtual void SetEntryToLobbyStep(EntryToLobbyStep step);
    void SetLobbyToInGameStep(LobbyToInGameStep step);
    void OnInGameSceneEntered();
    void OnLobbySceneEntered();
    void OnServiceReady();
    // The finish step of the context's own kind.
    void OnFinishLoading();

private:
    template <class Step>
    void SetStep(Step step);
    platform::FrameRoutine Ticker();
    void Tick();

    int32_t nextProgress = 0;
    platform::Ref<CoroutineManager> tickerHost_;
    platform::RoutineHandle ticker_;
};
