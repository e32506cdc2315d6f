#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/abilities/events/abstract_event_action.h"
#include "battle/abilities/generators/abstract_generator.h"
#include "data/battle_records/templates/placement_attributes.h"
#include "data/battle_records/templates/template_types.h"
#include "foundation/math/vector2.h"

class CreateGeneratorEventActionInfo;
class CreateGeneratorsEventActionInfo;

// The event actions that place generators.
namespace QARVO::Play::EventAction {

// Places generators of its ids from the resolved owner: at every offset of its attribute with
// UseAllOffset, else once at one offset drawn from the list (no offset for an empty list).
class AbstractGeneratorEventAction : public AbstractEventAction,
                                     public IParamEventAction<Entities::IEntity*>,
                                     public Generator::IGeneratorConstructor {
public:
    int32_t OwnerSerial = 0;
    DepartureType Departure = DepartureType::Undefined;
    bool UseAllOffset = false;
    std::shared_ptr<Action::Property::GeneratorAttribute> Attribute;

    using IParamEventAction<Entities::IEntity*>::Invoke;
    int32_t Serial() const override { return OwnerSerial; }
    void Invoke() override;
    void Invoke(Entities::IEntity* param) override;
    // The world and the actor that carries the event (none when the carrier is no actor).
    Generator::GeneratorContext GetGeneratorContext() override;

protected:
    virtual std::vector<std::string> IdsToCreate() const = 0;

private:
    void CreateAt(Entities::IEntity& owner, const std::optional<Action::Property::AttributeOffset>& offset, std::optional<Vector2> target);
};

class CreateGeneratorEventAction : public AbstractGeneratorEventAction {
public:
    std::string GeneratorId;

    void Init(int32_t ownerSerial, const CreateGeneratorEventActionInfo& info);

protected:
    std::vector<std::string> IdsToCreate() const override { return {GeneratorId}; }
};

// One generator of each id, in list order, at every placement.
class CreateGeneratorsEventAction : public AbstractGeneratorEventAction {
public:
    std::shared_ptr<std::vector<std::string>> GeneratorIds;

    void Init(int32_t ownerSerial, const CreateGeneratorsEventActionInfo& info);

protected:
    std::vector<std::string> IdsToCreate() const override { return GeneratorIds ? *GeneratorIds : std::vector<std::string>{}; }
};

}  // namespace QARVO::Play::EventAction
