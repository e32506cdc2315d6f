#pragma once

#include <cstdint>
#include <functional>

#include "data/datasets/data_set_records.h"
#include "foundation/asset/game_context_type.h"
#include "platform/async/task.h"

namespace UI {

// What the popup framework and the shared widgets ask of the parts of the game that are built apart
// from them: the scene switching, the tutorials, the account, the effect manager, the battle's play
// time and the gear services. Each part installs its hooks when it starts. A hook left empty answers
// as if its part were idle: no scene is loading, no context is current, no tutorial runs, quitting
// stops the game loop, the consent is not recorded, no UI sound plays, held buttons count the scaled
// frame time and combining does nothing; the call is reported (foundation/hooks/empty_slot.h). The
// game's composition installs every hook. Main thread only.
struct UiNeighbours {
    // AbstractSceneContext::IsLoading.
    std::function<bool()> IsSceneLoading;
    // The kind of the game manager's current scene context.
    std::function<GameContextType()> CurrentContextType;
    // TutorialManager::IsTutorialStarted and IsSubTutorialStarted.
    std::function<bool()> IsTutorialStarted;
    std::function<bool()> IsSubTutorialStarted;
    // ApplicationManager::Quit.
    std::function<void()> QuitApplication;
    // AuthService::AgreePrivacyConsent: records the consent time, without waiting for the write.
    std::function<void()> AgreePrivacyConsent;
    // EffectManager::UISound and EffectManager::Detach.
    std::function<platform::Task<int32_t>(const EffectData&)> PlayUISound;
    std::function<void(int32_t)> DetachEffect;
    // The battle clock's frame delta: 0 while play time is stopped.
    std::function<float()> PlayTimeDeltaTime;
    // EquipmentService::CombineEquipmentAll and RuneService::CombineRuneAll, S-rank pieces included
    // when the flag is set.
    std::function<void(bool)> CombineEquipmentAll;
    std::function<void(bool)> CombineRuneAll;

    // The hooks in force; assign to install or replace them.
    static UiNeighbours& Installed();

    static bool SceneLoading();
    static GameContextType ContextType();
    static bool TutorialStarted();
    static bool SubTutorialStarted();
    static void Quit();
    static void RecordPrivacyConsent();
    static platform::Task<int32_t> PlaySound(const EffectData& effect);
    static void StopSound(int32_t serial);
    static float PlayTimeDelta();
    static void CombineAll(bool parts, bool includeSRankItem);
};

}  // namespace UI
