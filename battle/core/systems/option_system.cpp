/*
 * Turns a picked option card into changes on the party. One AddOption overload gathers the
 * characters that can receive the card, and the other applies its effect to one of them through
 * the event, skill and status systems or the entity itself. Those systems are reached through the
 * cache pointer taken in OnCreate, so OnCreate has to run before a card is applied.
 */
#include "battle/core/systems/option_system.h"

#include <memory>
#include <vector>

#include "battle/core/components/alive_component.h"
#include "battle/core/components/skill_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/skill_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/options/option_data.h"
#include "data/battle_records/options/option_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"

namespace QARVO::Play::GSystem {

void OptionSystem::OnCreate() { _cache = &Group().GetSystem<ManagerCacheSystem>(); }

// The base class goes first, because the component looked up afterwards is the one that gets its
// context. An entity without the option marker gets the base handling only.
void OptionSystem::InitComponent(Entities::IEntity& entity) {
    ComponentSystem::InitComponent(entity);
    auto* typed = dynamic_cast<Components::HasOptionComponent*>(&entity);
    if (typed == nullptr) return;
    if (OptionComponent* component = GetComponent(*typed)) SetContext(*typed, *component);
}

void OptionSystem::SetContext(Components::HasOptionComponent& entity, OptionComponent& component) { component.InitContext(&entity, _cache); }

void OptionSystem::AddOption(const OptionData& optionData) {
    const ActorSystem* actors = _cache->ActorSystem();
    if (optionData.OptionInfo == nullptr || actors == nullptr) return;
    // The receivers are collected before any effect runs, so neither an effect nor a listener of
    // OptionApplied can disturb the walk over the character table.
    std::vector<CharacterEntity*> party;
    for (const auto& [id, character] : actors->AllCharacterIDs()) {
        const AliveComponent* alive = _cache->AliveSystem() != nullptr ? _cache->AliveSystem()->GetComponent(*character) : nullptr;
        // A character without an alive component counts as alive; only one whose component says
        // IsDead is left out.
        if (character->IsValid && (alive == nullptr || !alive->IsDead)) party.push_back(character);
    }
    for (CharacterEntity* character : party) AddOption(*optionData.OptionInfo, *character);
}

void OptionSystem::AddOption(const IOption& option, CharacterEntity& entity) {
    // The type checks are independent rather than an else chain. A missing system or component
    // skips its own effect and nothing else.
    if (const auto* event = dynamic_cast<const AddEventOption*>(&option)) {
        if (EventSystem* events = _cache->EventSystem()) events->AddEvent(entity, event->EventInfo);
    }
    if (const auto* coolTime = dynamic_cast<const SkillCoolTimeOption*>(&option); coolTime != nullptr && coolTime->Value > 0) {
        SkillComponent* skills = _cache->SkillSystem() != nullptr ? _cache->SkillSystem()->GetComponent(entity) : nullptr;
        if (skills != nullptr) skills->ChangeCoolTime(static_cast<int32_t>(coolTime->ActionType), coolTime->Value);
    }
    if (const auto* status = dynamic_cast<const StatusOption*>(&option)) {
        StatusComponent* stats = _cache->StatusSystem() != nullptr ? _cache->StatusSystem()->GetComponent(entity) : nullptr;
        if (stats != nullptr) stats->AddStatusDelta(status->StatusDelta);
    }
    if (const auto* areaScale = dynamic_cast<const AreaSclaeOption*>(&option); areaScale != nullptr && areaScale->ScaleMultiplierRate > 0) {
        // Rates add up instead of multiplying: a multiplier of 1 with two options of rate 2
        // becomes 1 + 2 + 2 = 5.
        entity.AreaScaleMultiplier += areaScale->ScaleMultiplierRate;
    }
    // Recording and announcing do not depend on the checks above, so an option that changed
    // nothing is still recorded and sent. Listeners run after the effect is in place.
    if (OptionComponent* component = GetComponent(entity)) component->AddOption(option);

    auto param = std::make_shared<EventDisp::OnOptionApplied>();
    param->OptionId = option.Id;
    param->ActorEntity = &entity;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OptionApplied, param);
}

}  // namespace QARVO::Play::GSystem
