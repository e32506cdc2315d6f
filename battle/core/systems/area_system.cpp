/*
 * Creates area entities from templates and takes them out again in two stages. Creation checks
 * everything that can refuse it, then takes an entity from the pool, gives it a scene object and
 * components, lets the command owner configure it, sets up its movement and announces it.
 * Destruction announces the end and hides the object at once, while the entity itself is only
 * reserved for removal.
 */
#include "battle/core/systems/area_system.h"

#include "battle/abilities/generators/abstract_generator.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/entity_component_lists.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/short_lived_move_setup.h"
#include "battle/core/world/battle_physics_layers.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/areas/area_data.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/templates/area_template.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {

AreaSystem::AreaSystem() : PooledEntitySystem({"Areas", BattlePhysicsLayers::kArea, &EntityComponentLists::Area}) {}
AreaSystem::~AreaSystem() = default;

AreaEntity* AreaSystem::InternalCreate(int32_t serial, int32_t creatorSerial, const Action::Property::AreaTemplate& areaTemplate,
                                       Vector2 position, int32_t angle, Action::ICommandOwner* commandOwner, ::DamageType damageType) {
    ActorEntity* owner = nullptr;
    TeamType team = TeamType::_Undefined;
    // Every refusal comes before TakeFromPool, so a failed creation has nothing to give back.
    if (Entities() == nullptr || !Entities()->TryGetEntityCommandContext(creatorSerial, owner, team)) return nullptr;
    // With a MaxAreaCount of 10, nine existing areas allow a tenth and ten refuse the next.
    if (static_cast<int32_t>(Areas().Size()) > MaxAreaCount - 1) return nullptr;
    const AreaData* record = BattleRecords::Needed::Area(areaTemplate.AreaId);
    if (record == nullptr || record->AreaInfo == nullptr) return nullptr;

    AreaEntity& area = TakeFromPool();
    area.Set(team, serial, areaTemplate.AreaId, areaTemplate.MoveInfo, owner, damageType);
    AttachRuntixObject(area, position);
    AddComponents(area);
    Join(area, owner, creatorSerial, record->AreaInfo->IsRemoveWhenOwnerDead);

    // The spawner is tried first, so an owner that is both is handled as a spawner. A null owner
    // fails both casts and leaves the area as the template set it.
    if (auto* spawner = dynamic_cast<Action::IAreaSpawner*>(commandOwner)) {
        spawner->Apply(SpawnCache(), area, areaTemplate);
    } else if (auto* generator = dynamic_cast<Generator::AbstractGenerator*>(commandOwner)) {
        generator->ApplyGenerator(area, areaTemplate);
    }

    ShortLivedMoveSetup setup;
    setup.position = position;
    setup.angle = angle;
    setup.Apply(Group(), area, *area.GetMoveInfo(), owner);

    auto param = std::make_shared<EventDisp::AreaParam>();
    param->AreaEntity = &area;
    // The message is sent once movement is set up, so listeners receive an area that is already
    // placed and configured.
    param->MoveComponent = Group().GetSystem<MoveSystem>().GetComponent(area);
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::AreaCreated, param);
    return &area;
}

void AreaSystem::AttachRuntixObject(AreaEntity& area, Vector2 position) {
    const ::AreaInfo* info = area.Info();
    const std::string templatePath = info != nullptr ? info->PrefabPath() : std::string();
    platform::SceneObject& object = TakeSceneObject(area.Id, templatePath);
    object.GetTransform().SetPosition({position.x, position.y, 0});
    area.SetRuntixObject(&object);
}

void AreaSystem::OnDestroyTiming(AreaEntity& areaEntity) {
    // When this returns false nothing else happens: no message, no reservation and no change to
    // the scene object.
    if (!BeginDestroyTiming(areaEntity)) return;
    auto param = std::make_shared<EventDisp::AreaParam>();
    param->AreaEntity = &areaEntity;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::AreaDestroy, param);
    ReserveDestroy(areaEntity.Serial());
    // Hidden right away, since the entity may stay registered until the reserved removal is
    // carried out.
    if (platform::SceneObject* object = areaEntity.RuntixObject()) object->SetActive(false);
}

std::vector<int32_t> AreaSystem::GetAllAreas(TeamType team) const {
    std::vector<int32_t> serials;
    for (const auto& [serial, area] : Areas()) {
        // The team is read from the owner component; an area without one is left out, and without
        // an owner system the list is empty.
        const OwnerComponent* owner = Owners() != nullptr ? Owners()->GetComponent(*area) : nullptr;
        if (owner != nullptr && owner->Team() == team) serials.push_back(serial);
    }
    return serials;
}

}  // namespace QARVO::Play::GSystem
