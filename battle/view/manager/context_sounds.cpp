/*
 * Prepares the effect manager for the lobby, loads a context's interface sounds in the background
 * and stops the music on leaving.
 */
#include "battle/view/manager/context_sounds.h"

#include <string>
#include <vector>

#include "battle/view/manager/effect_manager.h"
#include "data/battle_records/common/needed_record.h"
#include "data/resources/ui_sound_info.h"
#include "data/store/static_info.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/settled.h"

namespace QARVO::Play::Manager {

void ContextSounds::EnterLobby() {
    EffectManager& effects = EffectManager::Instance();
    effects.Clear();
    effects.Prepare();
    // Not awaited, so the music below does not wait for the sounds to load.
    platform::FireAndForget(PreloadUISounds(GameContextType::Lobby), "lobby sound preloading");
    effects.PlayBgm(kLobbyBgm);
}

void ContextSounds::Leave() {
    if (auto* effects = EffectManager::Existing()) effects->StopBgm();
}

platform::Task<void> ContextSounds::PreloadUISounds(GameContextType context) {
    const auto& sounds = StaticInfo::Instance().UISoundInfo;
    const std::vector<std::string>* list = sounds ? sounds->SoundList.Find(std::string(platform::EnumName(context))) : nullptr;
    if (!list) co_return;
    // Copied because the loop suspends at each co_await, and a pointer into the record would have
    // to stay valid until the last sound is loaded.
    const std::vector<std::string> ids = *list;
    for (const std::string& id : ids) {
        if (const EffectData* effect = BattleRecords::Needed::Effect(id)) co_await platform::Settled(EffectManager::Instance().PreloadEffect(effect->FXKey));
    }
}

}  // namespace QARVO::Play::Manager
