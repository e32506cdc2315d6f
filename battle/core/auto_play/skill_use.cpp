/*
 * Finds a slot's skill record for a rank and carries out a skill use on the battle's systems. A
 * use runs in a fixed order: actions, triggers, a new check that the character still exists, then
 * the cut-in event and slow motion for Skill_2. An action or event system missing from the cache
 * is skipped and the later steps still run.
 */
#include "battle/core/auto_play/skill_use.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "battle/abilities/actions/iaction.h"
#include "battle/core/components/action_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/systems/action_system.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "data/battle_records/actors/character_data.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/core/log.h"

namespace QARVO::Play::GSystem {

const ActionContainerData* SkillUse::RankSkill(const CharacterData* data, int32_t rank, ActionType slot) {
    if (data == nullptr) return nullptr;
    // A record whose rank list is shorter than the rank asks for has no skill there.
    try {
        return data->GetActionContainerData(rank, slot);
    } catch (const std::out_of_range&) {
        platform::Log::Warning("[SkillElement] " + data->Id.value_or("") + " lists no skill for rank " + std::to_string(rank));
        return nullptr;
    }
}

const CharacterData* SkillUse::Use(ManagerCacheSystem& cache, CharacterEntity& character, ActionType slot) {
    // Read before the triggers run, because the character may be gone afterwards.
    const int32_t serial = character.Serial();
    if (ActionComponent* actions = cache.ActionSystem() != nullptr ? cache.ActionSystem()->GetComponent(serial) : nullptr) {
        // Stopping has to come first, or it would also end the container started below.
        actions->StopAllAction();
        if (Action::IAction* action = actions->GetActionContainerAction(static_cast<int32_t>(slot))) action->Start(true);
    }
    if (EventSystem* events = cache.EventSystem()) events->OfferSkillUse(character, slot);
    // The triggers may have ended the character.
    const bool present = cache.ActorSystem() != nullptr && cache.ActorSystem()->Get(serial) == &character && character.IsValid;
    // The test above compares addresses first and reads IsValid only if the actor system still
    // returns this very object, so a removed character is not dereferenced.
    const CharacterData* data = present ? character.CharacterInfo : nullptr;
    if (slot == ActionType::Skill_2) {
        auto param = std::make_shared<EventDisp::ShowCutSceneParam>();
        // This may be null; the event and the slow motion follow all the same, so listeners must
        // test it.
        param->CharacterInfo = data;
        EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ShowCutScene, param);
        PlayTimeInfo::TweenTimeScale(kUltTimeScale, kUltTimeScaleDuration);
    }
    return data;
}

}  // namespace QARVO::Play::GSystem
