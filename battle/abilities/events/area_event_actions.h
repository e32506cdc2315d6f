#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/abilities/events/abstract_event_action.h"
#include "battle/abilities/spawn/spawn_systems.h"
#include "data/battle_records/actions/action_types.h"
#include "data/battle_records/templates/placement_attributes.h"
#include "data/battle_records/templates/template_types.h"
#include "foundation/math/vector2.h"

class ActorEntity;
class CreateAreaAndSelfBuffEventActionInfo;
class CreateAreaEventActionInfo;
class CreateMultiAreaEventActionInfo;

namespace QARVO::Play::Action::Property {
class AreaTemplate;
}

// The event actions that put areas into the field.
namespace QARVO::Play::EventAction {

// The area maker handed to the area system for the areas of an event action: it gives each area its
// template. Areas made a frame or more after the invocation keep it alive, so they still get their
// template when the event that asked for them has gone meanwhile.
class EventAreaSpawner : public Action::IAreaSpawner {
public:
    void Apply(Action::Utility::ISpawnCache& cache, AreaEntity& area, const Action::Property::AreaTemplate& areaTemplate) override;
};

// What the owner-relative area kinds share: the resolved owner, the placements and the areas they make.
class AbstractAreaEventAction : public AbstractEventAction, public IParamEventAction<Entities::IEntity*> {
public:
    DepartureType Departure = DepartureType::Undefined;
    std::shared_ptr<Action::Property::AreaTemplate> AreaTemplate;
    std::shared_ptr<std::vector<Action::Property::AreaAttribute>> AreaProcedures;
    std::string EffectId;

    using IParamEventAction<Entities::IEntity*>::Invoke;

protected:
    // Where `param` is now, when it moves.
    std::optional<Vector2> TargetPosition(Entities::IEntity* param) const;
    // After `delay` seconds (or in the next frame when `delay` is none), one area per attribute, placed
    // from the owner as it is then.
    void ScheduleAreas(int32_t ownerSerial, std::optional<Vector2> target, std::optional<float> delay) const;
    void AttachBuffs(Entities::IEntity& owner, const std::vector<std::string>& buffIds) const;

    std::shared_ptr<EventAreaSpawner> _spawner = std::make_shared<EventAreaSpawner>();
};

// Buffs its owner, then makes one area per area attribute in the next frame.
class CreateAreaEventAction : public AbstractAreaEventAction {
public:
    ActorEntity* Owner = nullptr;
    std::shared_ptr<std::vector<std::string>> StartingBuffIds;

    void Init(ActorEntity& owner, const CreateAreaEventActionInfo& info);
    int32_t Serial() const override { return _ownerSerial; }
    void Invoke() override;
    void Invoke(Entities::IEntity* param) override;

private:
    int32_t _ownerSerial = 0;
};

// Makes its areas AreaDelayTime seconds later, then buffs its owner.
class CreateAreaAndSelfBuffEventAction : public AbstractAreaEventAction {
public:
    int32_t OwnerSerial = 0;
    float AreaDelayTime = 0;
    std::shared_ptr<std::vector<std::string>> BuffIds;

    void Init(int32_t ownerSerial, const CreateAreaAndSelfBuffEventActionInfo& info);
    int32_t Serial() const override { return OwnerSerial; }
    void Invoke() override;
    void Invoke(Entities::IEntity* param) override;
};

// Makes, in the next frame, an area at every living member of a group (characters, normal monsters,
// bosses, monsters) facing its way, or at each of the owner's traps, which it then removes.
class CreateMultiAreaEventAction : public AbstractEventAction, public IParamEventAction<Entities::IEntity*> {
public:
    ActorEntity* Owner = nullptr;
    MultiAreaActionType Type = MultiAreaActionType::Undefined;
    std::shared_ptr<Action::Property::AreaTemplate> AreaTemplate;
    std::string EffectId;
    std::shared_ptr<std::vector<std::string>> StartingBuffIds;

    void Init(ActorEntity& owner, const CreateMultiAreaEventActionInfo& info);
    int32_t Serial() const override { return _ownerSerial; }
    void Invoke() override;
    void Invoke(Entities::IEntity* param) override;

private:
    struct Spot {
        Vector2 Position;
        int32_t Angle = 0;
    };
    std::vector<Spot> Spots(int32_t ownerSerial) const;

    int32_t _ownerSerial = 0;
    std::shared_ptr<EventAreaSpawner> _spawner = std::make_shared<EventAreaSpawner>();
};

}  // namespace QARVO::Play::EventAction
