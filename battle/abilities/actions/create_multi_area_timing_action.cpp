/*
 * Runs one volley of areas each time an entry of the record's timing list comes due. ProcessActive
 * and EnterEnd both hand _areaIndex to the AreaTimingSteps helpers, which call back into Volley.
 * Volley collects the targets of the moment by the record's group type and places an area on each,
 * while traps take their own path through VolleyOnTraps. Start must set _areaIndex back to 0
 * before a run, or the next run would carry on from the previous one's place.
 */
#include "battle/abilities/actions/create_multi_area_timing_action.h"

#include <vector>

#include "battle/abilities/actions/action_context.h"
#include "battle/abilities/actions/area_timing_steps.h"
#include "battle/abilities/actions/area_volley.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/entities/trap_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/trap_system.h"

namespace QARVO::Play::Action {

namespace {

template <class TActor>
void CollectActors(const InsertionOrderedMap<int32_t, TActor*>& table, std::vector<ActorEntity*>& actors) {
    for (const auto& [serial, actor] : table) actors.push_back(actor);
}

}  // namespace

// Only the address of the record is kept, so the record must outlive the action. The template is
// cloned once and reused by every volley.
CreateMultiAreaTimingAction::CreateMultiAreaTimingAction(int32_t actionIndex, const CreateMultiAreaTimingActionInfo& info)
    : AbstractActiveAction(actionIndex), _info(&info), _areaTemplate(info.AreaTemplate ? info.AreaTemplate->Clone() : nullptr) {
    TransitState(ActionStateType::None);
}

void CreateMultiAreaTimingAction::Start(bool force) {
    AbstractActiveAction::Start(force);
    TransitState(ActionStateType::Ready);
    _areaIndex = 0;
}

void CreateMultiAreaTimingAction::Apply(Utility::ISpawnCache& /*cache*/, AreaEntity& area, const Property::AreaTemplate& areaTemplate) {
    area.ApplyTemplate(areaTemplate);
}

void CreateMultiAreaTimingAction::ProcessActive(float dt) {
    AbstractActiveAction::ProcessActive(dt);
    // The attribute that comes due decides only when a volley happens. Its contents are ignored,
    // since every volley uses the same _areaTemplate.
    AreaTimingSteps::CreateDue(
        _info->AreaTimingAttributes, _areaIndex, [this](float timing) { return ActiveRatioReached(timing); },
        [this](const Property::AreaAttribute&) { Volley(); });
}

// Entries not reached during the active phase fire here one after another: with three entries and
// one done, two volleys follow directly.
void CreateMultiAreaTimingAction::EnterEnd() {
    AreaTimingSteps::CreateRemaining(_info->AreaTimingAttributes, _areaIndex, [this](const Property::AreaAttribute&) { Volley(); });
}

void CreateMultiAreaTimingAction::Volley() {
    const GSystem::ManagerCacheSystem* cache = actionContext != nullptr ? actionContext->Cache : nullptr;
    const GSystem::ActorSystem* actorSystem = cache != nullptr ? cache->ActorSystem() : nullptr;
    if (actorSystem == nullptr) return;
    // The areas are made from a copy: what they set off may change the tables.
    std::vector<ActorEntity*> actors;
    // Targets are read afresh for each volley, so an actor that joins the table between two
    // timings is included in the next one. An unknown type places nothing.
    switch (_info->Type) {
        case MultiAreaActionType::AllCharacter: CollectActors(actorSystem->AllCharacters(), actors); break;
        case MultiAreaActionType::AllNormalMonster: CollectActors(actorSystem->AllNormalMonsters(), actors); break;
        case MultiAreaActionType::BossMonster: CollectActors(actorSystem->AllBossMonsters(), actors); break;
        case MultiAreaActionType::AllMonster: CollectActors(actorSystem->AllMonsters(), actors); break;
        // Returns instead of breaking, because the trap path places its own areas and leaves the
        // actor list unused.
        case MultiAreaActionType::Traps: VolleyOnTraps(); return;
        default: return;
    }
    for (ActorEntity* actor : actors) {
        AreaVolley::CreateAreaOnLiveActor(actionContext.get(), _areaTemplate, _ownerSerial, *actor, this, _actionContainerIndex);
    }
}

// Reads actionContext and its cache unchecked: Volley gets here only after finding an actor system
// through both. A new caller would have to make the same check.
void CreateMultiAreaTimingAction::VolleyOnTraps() {
    GSystem::TrapSystem* trapSystem = actionContext->Cache->TrapSystem();
    if (trapSystem == nullptr) return;
    const GSystem::TrapSystem::TrapTable* traps = trapSystem->Traps().Find(_ownerSerial);
    if (traps == nullptr) return;
    std::vector<TrapEntity*> snapshot;
    for (const auto& [serial, trap] : *traps) snapshot.push_back(trap);
    for (TrapEntity* trap : snapshot) {
        trap->SetTrigger(true);
        AreaVolley::CreateAreaAt(actionContext.get(), _areaTemplate, _ownerSerial, {trap->Position.x, trap->Position.y}, trap->Angle, this,
                                 _actionContainerIndex);
    }
    // Has to follow the loop, which still reads each trap's position and angle through the
    // borrowed pointers in the snapshot.
    trapSystem->RemoveTraps(_ownerSerial);
}

}  // namespace QARVO::Play::Action
