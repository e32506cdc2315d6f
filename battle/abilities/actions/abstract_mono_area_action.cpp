/*
 * Places areas for actions that work from one template. CreateArea asks CalcHelper for a position
 * and direction based on the owner and departure(), then has the spawn helper create the area with
 * this action as its spawner; Apply is where the template is put onto the area.
 */
#include "battle/abilities/actions/abstract_mono_area_action.h"

#include "battle/abilities/actions/action_context.h"
#include "battle/abilities/spawn/spawn_helpers.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/placement/calc_helper.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/serial_system.h"

namespace QARVO::Play::Action {

bool AbstractMonoAreaAction::Available() const {
    // The base state test comes first, so a running or cooling action does not query its departure
    // or template.
    return AbstractActiveAction::Available() && departure() != DepartureType::Undefined && HasAreaTemplate();
}

void AbstractMonoAreaAction::Apply(Utility::ISpawnCache& /*cache*/, AreaEntity& area, const Property::AreaTemplate& areaTemplate) {
    area.ApplyTemplate(areaTemplate);
}

AreaEntity* AbstractMonoAreaAction::CreateArea(const Property::AreaAttribute& attribute) { return CreateArea(attribute, areaTemplate()); }

AreaEntity* AbstractMonoAreaAction::CreateArea(const Property::AreaAttribute& attribute,
                                               std::shared_ptr<const Property::AreaTemplate> areaTemplate) {
    if (actionContext == nullptr || areaTemplate == nullptr) return nullptr;
    CalculateContext context;
    context.Cache = actionContext->Cache;
    context.IsLocal = attribute.IsLocal;
    // Points into the caller's attribute without copying, so the attribute has to outlive this
    // call; null means no offset.
    context.Offset = attribute.Offset ? &*attribute.Offset : nullptr;
    context.MoveComponent = actionContext->MoveComponent;
    context.OwnerEntity = actionContext->Owner;
    const auto [position, direction] = CalcHelper::GetPositionAndDirection(context, departure(), std::nullopt, Vector2{}, 0);
    const Utility::CreateAreaContext create(actionContext->AreaSystem, actionContext->SerialSystem, std::move(areaTemplate), _ownerSerial);
    // The container index doubles as the damage type, so the DamageType values have to stay in
    // step with the container numbering.
    return Utility::Area::CreateArea(create, position, direction, this, static_cast<::DamageType>(_actionContainerIndex));
}

}  // namespace QARVO::Play::Action
