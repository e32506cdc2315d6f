/*
 * Turns loading steps into a progress number that moves smoothly. A step sets a target and a text
 * key, and a ticker on the coroutine host moves CurProgress towards that target until it reaches
 * 100 or ForceDone is set. Reports that do not fit the context's type are ignored, so callers can
 * send them without checking which switch is running.
 */
#include "app/loading_context.h"

#include <algorithm>
#include <string>

#include "foundation/coroutine_manager.h"
#include "foundation/random/thread_local_random.h"
#include "platform/core/enum_reflection.h"
#include "platform/format/format.h"
#include "platform/scene/game_loop.h"

namespace {

// With a creep of 5 per tick, going from 30 to 90 takes 12 ticks, about 1.2 seconds.
constexpr double kTickSeconds = 0.1;
constexpr int32_t kFirstCreep = 3;
constexpr int32_t kPastLastCreep = 7;

}  // namespace

LoadingContext::LoadingContext(LoadingType type) : Type(type) {
    // Without a game loop there is no ticker, and progress stays where it is. The routine captures
    // a plain this, so it does not keep the context alive and the destructor has to stop it.
    if (!platform::GameLoop::Exists()) return;
    CoroutineManager& host = CoroutineManager::Instance();
    tickerHost_ = platform::Ref<CoroutineManager>(host);
    ticker_ = host.StartRoutine([this] { return Ticker(); });
}

LoadingContext::~LoadingContext() {
    if (CoroutineManager* host = tickerHost_.Get()) host->StopRoutine(ticker_);
}

std::shared_ptr<LoadingContext> LoadingContext::CreateEntryToLobby() { return std::make_shared<LoadingContext>(LoadingType::EntryToLobby); }

std::shared_ptr<LoadingContext> LoadingContext::CreateLobbyToInGame() { return std::make_shared<LoadingContext>(LoadingType::LobbyToInGame); }

std::shared_ptr<LoadingContext> LoadingContext::CreateInGameToLobby() { return std::make_shared<LoadingContext>(LoadingType::InGameToLobby); }

void LoadingContext::SetEntryToLobbyStep(EntryToLobbyStep step) {
    if (Type == LoadingType::EntryToLobby) SetStep(step);
}

void LoadingContext::SetLobbyToInGameStep(LobbyToInGameStep step) {
    if (Type == LoadingType::LobbyToInGame) SetStep(step);
}

void LoadingContext::OnInGameSceneEntered() { SetLobbyToInGameStep(LobbyToInGameStep::InGameSceneEntered); }

void LoadingContext::OnLobbySceneEntered() {
    // At most one of these two calls takes effect, since the second checks for the other type
    // itself.
    if (Type == LoadingType::InGameToLobby) SetStep(InGameToLobbyStep::LobbySceneEntered);
    SetEntryToLobbyStep(EntryToLobbyStep::Entry_30_LobbySceneEntered);
}

void LoadingContext::OnServiceReady() {
    if (Type == LoadingType::InGameToLobby) SetStep(InGameToLobbyStep::ServiceReady);
    SetEntryToLobbyStep(EntryToLobbyStep::Entry_31_ServiceReady);
}

void LoadingContext::OnFinishLoading() {
    switch (Type) {
        case LoadingType::EntryToLobby: SetStep(EntryToLobbyStep::Finish); break;
        case LoadingType::LobbyToInGame: SetStep(LobbyToInGameStep::Finish); break;
        case LoadingType::InGameToLobby: SetStep(InGameToLobbyStep::Finish); break;
        case LoadingType::Undefined: break;
    }
}

// The target is the percentage of the step after this one (the members in order of value, those
// that share a value each one step, the first again after the last); the finish step's is 100.
template <class Step>
void LoadingContext::SetStep(Step step) {
    // For a return to the lobby, LobbySceneEntered (30) sets the target to 90, the value of
    // ServiceReady. Finish is handled apart because its next member wraps round to 0.
    nextProgress = step == Step::Finish ? 100 : static_cast<int32_t>(platform::EnumNext(step));
    LoadingLocaleKey = platform::Format(kLocaleKeyFormat, platform::EnumName(step));
}

platform::FrameRoutine LoadingContext::Ticker() {
    // ForceDone is noticed after the current wait, and the line below the loop then fills the bar.
    while (CurProgress < 100 && !ForceDone) {
        Tick();
        co_yield platform::WaitUnscaledSeconds{kTickSeconds};
    }
    CurProgress = 100;
}

void LoadingContext::Tick() {
    const bool jumpsAtFinish = Type == LoadingType::LobbyToInGame || Type == LoadingType::InGameToLobby;
    // ReadyToFinish already sets the target to 100, so on the way back to the lobby the jump comes
    // at that step. Entry to the lobby creeps to the end.
    if (jumpsAtFinish && nextProgress >= 100) {
        CurProgress = nextProgress;
        return;
    }
    const int32_t creep = QARVO::Utill::RandomLib::ThreadLocalRandom::Range(kFirstCreep, kPastLastCreep);
    // The target caps the step: from 28 with a creep of 5 and a target of 30, progress becomes 30,
    // not 33, and waits there for the next step.
    CurProgress = std::min(CurProgress + creep, nextProgress);
}
