#pragma once

#include <memory>
#include <vector>

#include "battle/abilities/actions/abstract_active_action.h"
#include "battle/abilities/spawn/spawn_systems.h"
#include "data/battle_records/templates/placement_attributes.h"

class AreaEntity;

namespace QARVO::Play::Action {

// An action that places the areas of one template at a time, from the owner by its departure. It
// is available only with a departure and a template to place.
class AbstractMonoAreaAction : public AbstractActiveAction, public IAreaSpawner {
public:
    bool Available() const override;

    // The template of the new area goes onto it.
    void Apply(Utility::ISpawnCache& cache, AreaEntity& area, const Property::AreaTemplate& areaTemplate) override;

    virtual std::shared_ptr<Property::AreaTemplate> areaTemplate() const = 0;
    // The placements of kinds that place all areas at once; nullptr for the others.
    virtual const std::vector<Property::AreaAttribute>* AreaAttributes() const { return nullptr; }
    virtual DepartureType departure() const = 0;
    // Whether there is a template to place at all.
    virtual bool HasAreaTemplate() const { return areaTemplate() != nullptr; }

protected:
    explicit AbstractMonoAreaAction(int32_t index) : AbstractActiveAction(index) {}

    // One area of areaTemplate() placed by the attribute; nullptr when the area system refuses.
    AreaEntity* CreateArea(const Property::AreaAttribute& attribute);
    AreaEntity* CreateArea(const Property::AreaAttribute& attribute, std::shared_ptr<const Property::AreaTemplate> areaTemplate);
};

}  // namespace QARVO::Play::Action
