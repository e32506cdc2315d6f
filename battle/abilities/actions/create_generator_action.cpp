/*
 * Fires the record's generator events in order, alternating between two steps: Generate makes the
 * event's generators, then the following updates wait out its PostDelay before the index moves on.
 * The index, the elapsed time and the fired flag carry this across updates, and Start resets all
 * three. Once the index passes the last event, the action moves to End.
 */
#include "battle/abilities/actions/create_generator_action.h"

#include "battle/abilities/actions/action_context.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/placement/calc_helper.h"
#include "battle/core/systems/generator_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/world/battle_random_stream.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/generators/generator_data.h"

namespace QARVO::Play::Action {

CreateGeneratorAction::CreateGeneratorAction(int32_t actionIndex, const CreateGeneratorActionInfo& info)
    : AbstractDelayAction(actionIndex), _info(&info) {
    TransitState(ActionStateType::None);
}

// The last event's delay is left out: delays of 0.5, 0.3 and 1.0 give 0.8. Writing the bound as i
// + 1 also keeps an empty list from wrapping the unsigned size.
float CreateGeneratorAction::ActiveTime() const {
    float sum = 0;
    const auto& events = _info->GeneratorEvents;
    for (size_t i = 0; i + 1 < events.size(); ++i) sum += events[i].PostDelay;
    return sum;
}

void CreateGeneratorAction::Start(bool force) {
    AbstractDelayAction::Start(force);
    TransitState(ActionStateType::Ready);
    _shotEventIndex = 0;
    _shotEventIntervalElapsedTime = 0;
    _fired = false;
}

Generator::GeneratorContext CreateGeneratorAction::GetGeneratorContext() {
    if (actionContext == nullptr) return {};
    return {actionContext->Cache, actionContext->Owner};
}

void CreateGeneratorAction::ProcessActive(float dt) {
    const auto& events = _info->GeneratorEvents;
    // An empty event list also lands here, ending the phase without raising the invoke count.
    if (_shotEventIndex >= static_cast<int32_t>(events.size())) {
        TransitState(ActionStateType::End);
        return;
    }
    const Property::GenerateEvent& generateEvent = events[_shotEventIndex];
    if (_fired) {
        // Counting starts in the update after the firing, and any excess is dropped: a delay of
        // 0.1 at steps of 0.04 takes three updates, and the next event fires in the one after.
        _shotEventIntervalElapsedTime += dt;
        if (_shotEventIntervalElapsedTime >= generateEvent.PostDelay) {
            _fired = false;
            _shotEventIntervalElapsedTime = 0;
            ++_shotEventIndex;
        }
        return;
    }
    if (_shotEventIndex == 0) IncreaseInvokeCount(false);
    Generate(generateEvent);
    // Set whatever Generate managed to do, so an event is not repeated when a system was absent.
    _fired = true;
}

void CreateGeneratorAction::Generate(const Property::GenerateEvent& generateEvent) {
    if (actionContext == nullptr || actionContext->Cache == nullptr) return;
    GSystem::ManagerCacheSystem* cache = actionContext->Cache;
    if (cache->GeneratorSystem() == nullptr || cache->SerialSystem() == nullptr) return;
    for (const std::string& generatorId : _info->GeneratorIds) {
        // A missing record is passed over; retrying the event would make the others again every update.
        if (BattleRecords::Needed::Generator(generatorId) == nullptr) continue;
        // Each id is combined with each attribute, so 2 ids and 3 attributes give 6 generators,
        // each with its own serial and its own offset.
        for (const Property::GeneratorAttribute& attribute : generateEvent.GeneratorAttributes) {
            // Offsets come from the battle's GeneratorOffset stream in loop order, so reordering
            // these loops can change which generator gets which offset.
            const std::optional<Property::AttributeOffset> offset =
                attribute.GetOffset(cache->Group().RandomStream(GSystem::BattleRandomStream::GeneratorOffset));
            CalculateContext context;
            context.Cache = cache;
            context.IsLocal = attribute.IsLocal;
            // Points into the local optional above, which therefore has to live until the position
            // has been computed.
            context.Offset = offset ? &*offset : nullptr;
            context.MoveComponent = actionContext->MoveComponent;
            context.OwnerEntity = actionContext->Owner;
            const auto [position, direction] = CalcHelper::GetPositionAndDirection(context, _info->Departure, std::nullopt, Vector2{}, 0);
            const int32_t serial = cache->SerialSystem()->Issue();
            cache->GeneratorSystem()->InternalCreate(serial, _ownerSerial, generatorId, position, direction, this,
                                                     static_cast<::DamageType>(_actionContainerIndex));
        }
    }
}

}  // namespace QARVO::Play::Action
