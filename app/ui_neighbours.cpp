/*
 * Passes the UI's questions and requests to hooks held in one shared instance, so the UI code need
 * not know who answers them. An empty hook leads to a fallback: a neutral value, the game loop, a
 * logged warning or nothing at all. Hooks are read at each call, so one installed later counts
 * from the next call on.
 */
#include "app/ui_neighbours.h"

#include "platform/core/log.h"
#include "platform/scene/game_loop.h"

namespace UI {
namespace {

// R is deduced from both the hook and the fallback, so their types must match exactly.
template <class R, class... Args>
R CallOr(const std::function<R(Args...)>& hook, R fallback, Args... args) {
    return hook ? hook(args...) : fallback;
}

}  // namespace

UiNeighbours& UiNeighbours::Installed() {
    static UiNeighbours installed;
    return installed;
}

bool UiNeighbours::SceneLoading() { return CallOr(Installed().IsSceneLoading, false); }

GameContextType UiNeighbours::ContextType() { return CallOr(Installed().CurrentContextType, GameContextType::Undefined); }

bool UiNeighbours::TutorialStarted() { return CallOr(Installed().IsTutorialStarted, false); }

bool UiNeighbours::SubTutorialStarted() { return CallOr(Installed().IsSubTutorialStarted, false); }

// An installed hook replaces the loop's own quit and has to end the game itself.
void UiNeighbours::Quit() {
    if (Installed().QuitApplication) {
        Installed().QuitApplication();
    } else if (platform::GameLoop::Exists()) {
        platform::GameLoop::Current().Quit();
    }
}

void UiNeighbours::RecordPrivacyConsent() {
    if (Installed().AgreePrivacyConsent) {
        Installed().AgreePrivacyConsent();
    } else {
        platform::Log::Warning("The privacy consent was given but no account service records it");
    }
}

platform::Task<int32_t> UiNeighbours::PlaySound(const EffectData& effect) {
    if (Installed().PlayUISound) return Installed().PlayUISound(effect);
    // A finished task, so a caller that awaits the sound does not hang.
    return platform::Task<int32_t>::FromResult(0);
}

void UiNeighbours::StopSound(int32_t serial) {
    if (Installed().DetachEffect) Installed().DetachEffect(serial);
}

float UiNeighbours::PlayTimeDelta() {
    if (Installed().PlayTimeDeltaTime) return Installed().PlayTimeDeltaTime();
    // Without a loop no time passes.
    return platform::GameLoop::Exists() ? platform::GameLoop::Current().GetClock().DeltaTime() : 0.0f;
}

void UiNeighbours::CombineAll(bool parts, bool includeSRankItem) {
    const auto& combine = parts ? Installed().CombineEquipmentAll : Installed().CombineRuneAll;
    if (combine) {
        combine(includeSRankItem);
    } else {
        platform::Log::Warning(std::string("No gear service combines ") + (parts ? "parts" : "runes") + " yet");
    }
}

}  // namespace UI
