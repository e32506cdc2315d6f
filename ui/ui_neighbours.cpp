/*
 * Forwards UI requests to hooks that other parts of the game install, and supplies a fallback
 * where a hook is empty. The wrappers look at Installed() on each call, so a hook assigned later
 * takes effect from the next call. An empty hook is first reported under its member's name; the
 * caller then gets a neutral value, or the game loop's own quit or clock.
 */
#include "ui/ui_neighbours.h"

#include "foundation/hooks/empty_slot.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"

namespace UI {
namespace {

// R is deduced from the hook and from the fallback, so both must have exactly the same type or the
// call does not compile.
template <class R, class... Args>
R CallOr(std::string_view name, const std::function<R(Args...)>& hook, R fallback, Args... args) {
    if (hook) return hook(args...);
    QARVO::Hooks::ReportEmptySlot(name);
    return fallback;
}

}  // namespace

UiNeighbours& UiNeighbours::Installed() {
    static UiNeighbours installed;
    return installed;
}

bool UiNeighbours::SceneLoading() { return CallOr("UiNeighbours::IsSceneLoading", Installed().IsSceneLoading, false); }

GameContextType UiNeighbours::ContextType() { return CallOr("UiNeighbours::CurrentContextType", Installed().CurrentContextType, GameContextType::Undefined); }

bool UiNeighbours::TutorialStarted() { return CallOr("UiNeighbours::IsTutorialStarted", Installed().IsTutorialStarted, false); }

bool UiNeighbours::SubTutorialStarted() { return CallOr("UiNeighbours::IsSubTutorialStarted", Installed().IsSubTutorialStarted, false); }

void UiNeighbours::Quit() {
    // An installed hook takes over quitting entirely; the game loop is not stopped here as well.
    if (Installed().QuitApplication) {
        Installed().QuitApplication();
        return;
    }
    QARVO::Hooks::ReportEmptySlot("UiNeighbours::QuitApplication");
    if (platform::GameLoop::Exists()) {
        platform::GameLoop::Current().Quit();
    }
}

void UiNeighbours::RecordPrivacyConsent() {
    if (Installed().AgreePrivacyConsent) {
        Installed().AgreePrivacyConsent();
    } else {
        QARVO::Hooks::ReportEmptySlot("UiNeighbours::AgreePrivacyConsent");
        // Nothing here stores the consent or tries again, so the log is the only trace of it.
        platform::Log::Warning("The privacy consent was given but no account service records it");
    }
}

platform::Task<int32_t> UiNeighbours::PlaySound(const EffectData& effect) {
    if (Installed().PlayUISound) return Installed().PlayUISound(effect);
    QARVO::Hooks::ReportEmptySlot("UiNeighbours::PlayUISound");
    // Returns a task that already holds 0, so a caller awaiting the sound still gets a result.
    return platform::Task<int32_t>::FromResult(0);
}

void UiNeighbours::StopSound(int32_t serial) {
    if (Installed().DetachEffect) {
        Installed().DetachEffect(serial);
    } else {
        QARVO::Hooks::ReportEmptySlot("UiNeighbours::DetachEffect");
    }
}

float UiNeighbours::PlayTimeDelta() {
    if (Installed().PlayTimeDeltaTime) return Installed().PlayTimeDeltaTime();
    QARVO::Hooks::ReportEmptySlot("UiNeighbours::PlayTimeDeltaTime");
    // Without a hook the loop's frame time stands in; without a loop the step is 0, so a timer
    // adding it up stands still.
    return platform::GameLoop::Exists() ? platform::GameLoop::Current().GetClock().DeltaTime() : 0.0f;
}

void UiNeighbours::CombineAll(bool parts, bool includeSRankItem) {
    // The same flag picks the hook here and the reported name below, so the two choices have to
    // stay in step.
    const auto& combine = parts ? Installed().CombineEquipmentAll : Installed().CombineRuneAll;
    if (combine) {
        combine(includeSRankItem);
    } else {
        QARVO::Hooks::ReportEmptySlot(parts ? "UiNeighbours::CombineEquipmentAll" : "UiNeighbours::CombineRuneAll");
        platform::Log::Warning(std::string("No gear service combines ") + (parts ? "parts" : "runes") + " yet");
    }
}

}  // namespace UI
