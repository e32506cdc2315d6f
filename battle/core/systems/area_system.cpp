#include "battle/core/systems/area_system.h"

#include <stdexcept>

#include "battle/abilities/generators/abstract_generator.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/entity_component_lists.h"
#include "battle/core/entities/trigger_delegate.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/generator_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/short_lived_move_setup.h"
#include "battle/core/systems/trigger_object_templates.h"
#include "battle/core/world/battle_physics_layers.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/areas/area_data.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/templates/area_template.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {

AreaSystem::AreaSystem() = default;
AreaSystem::~AreaSystem() = default;

void AreaSystem::OnCreate() {
    _cache = Group().FindSystem<ManagerCacheSystem>();
    _entitySystem = Group().FindSystem<EntitySystem>();
    _ownerSystem = Group().FindSystem<OwnerSystem>();
    _generatorSystem = Group().FindSystem<GeneratorSystem>();
    _spawnCache = std::make_unique<BattleSpawnCache>(Group());
}

void AreaSystem::OnReady() {
    if (_cache != nullptr) {
        _areaArcheType = std::make_unique<ArcheType>(EntityComponentLists::CreateArcheType(*_cache, EntityComponentLists::Area()));
    }
}

platform::SceneObject& AreaSystem::Root() {
    if (_root == nullptr) _root = &CreateSceneObject("Areas");
    return *_root;
}

AreaEntity* AreaSystem::InternalCreate(int32_t serial, int32_t creatorSerial, const Action::Property::AreaTemplate& areaTemplate,
                                       Vector2 position, int32_t angle, Action::ICommandOwner* commandOwner, ::DamageType damageType) {
    ActorEntity* owner = nullptr;
    TeamType team = TeamType::_Undefined;
    if (_entitySystem == nullptr || !_entitySystem->TryGetEntityCommandContext(creatorSerial, owner, team)) return nullptr;
    if (static_cast<int32_t>(_areas.Size()) > MaxAreaCount - 1) return nullptr;
    const AreaData* record = BattleRecords::Needed::Area(areaTemplate.AreaId);
    if (record == nullptr || record->AreaInfo == nullptr) return nullptr;

    AreaEntity& area = _entityPool.Get();
    area.Set(team, serial, areaTemplate.AreaId, areaTemplate.MoveInfo, owner, damageType);
    AttachRuntixObject(area, position);
    if (_areaArcheType) _areaArcheType->AddComponents(area);
    if (OwnerComponent* ownerComponent = _ownerSystem != nullptr ? _ownerSystem->GetComponent(area) : nullptr) {
        ownerComponent->SetOwner(owner);
        const bool byGenerator = _generatorSystem != nullptr && _generatorSystem->Get(creatorSerial) != nullptr;
        ownerComponent->SetOwnerGenerator(byGenerator ? creatorSerial : 0);
    }
    if (record->AreaInfo->IsRemoveWhenOwnerDead && owner != nullptr && _ownerSystem != nullptr) {
        if (OwnerComponent* ownerOfOwner = _ownerSystem->GetComponent(*owner)) ownerOfOwner->AddSlaveEntitySerial(serial);
    }
    _entitySystem->Add(serial, area);
    _areas.Add(serial, &area);

    if (auto* spawner = dynamic_cast<Action::IAreaSpawner*>(commandOwner)) {
        spawner->Apply(*_spawnCache, area, areaTemplate);
    } else if (auto* generator = dynamic_cast<Generator::AbstractGenerator*>(commandOwner)) {
        generator->ApplyGenerator(area, areaTemplate);
    }

    ShortLivedMoveSetup setup;
    setup.position = position;
    setup.angle = angle;
    setup.Apply(Group(), area, *area.GetMoveInfo(), owner);

    auto param = std::make_shared<EventDisp::AreaParam>();
    param->AreaEntity = &area;
    param->MoveComponent = Group().GetSystem<MoveSystem>().GetComponent(area);
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::AreaCreated, param);
    return &area;
}

void AreaSystem::AttachRuntixObject(AreaEntity& area, Vector2 position) {
    const ::AreaInfo* info = area.Info();
    const std::string templatePath = info != nullptr ? info->PrefabPath() : std::string();
    std::vector<platform::SceneObject*>& idle = _prefabInstanceCache[area.Id];
    platform::SceneObject* object = nullptr;
    if (!idle.empty()) {
        object = idle.back();
        idle.pop_back();
    } else {
        object = &TriggerObjectTemplates::Instantiate(templatePath, Root());
        object->AddComponent<::TriggerDelegate>();
        BattlePhysicsLayers::PutOn(*object, BattlePhysicsLayers::kArea);
    }
    object->SetActive(true);
    object->GetTransform().SetPosition({position.x, position.y, 0});
    area.SetRuntixObject(object);
}

void AreaSystem::OnDestroyTiming(AreaEntity& areaEntity) {
    if (areaEntity.DestroyProcessed) return;
    areaEntity.DestroyProcessed = true;
    if (_generatorSystem != nullptr) _generatorSystem->OnDestroyTiming(areaEntity);
    auto param = std::make_shared<EventDisp::AreaParam>();
    param->AreaEntity = &areaEntity;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::AreaDestroy, param);
    ReserveDestroy(areaEntity.Serial());
    if (platform::SceneObject* object = areaEntity.RuntixObject()) object->SetActive(false);
}

void AreaSystem::OnUpdate(float /*dt*/) {
    if (_destroyReserved.empty()) return;
    const std::vector<int32_t> reserved = std::move(_destroyReserved);
    _destroyReserved.clear();
    for (int32_t serial : reserved) DestroyImmediate(serial);
}

void AreaSystem::DestroyImmediate(int32_t serial) {
    if (_entitySystem == nullptr) return;
    auto* area = dynamic_cast<AreaEntity*>(_entitySystem->Get(serial));
    if (area == nullptr) return;
    OnDestroyTiming(*area);
    if (_areaArcheType) _areaArcheType->RemoveComponents(*area);
    _entitySystem->Remove(serial);
    if (!_areas.Remove(serial)) throw std::logic_error("Already removed! " + area->ToString());
    if (platform::SceneObject* object = area->RuntixObject()) {
        object->SetActive(false);
        _prefabInstanceCache[area->Id].push_back(object);
    }
    _entityPool.Return(*area);
}

void AreaSystem::DestroyAllImmediate() {
    std::vector<int32_t> serials;
    for (const auto& [serial, area] : _areas) serials.push_back(serial);
    for (int32_t serial : serials) DestroyImmediate(serial);
}

AreaEntity* AreaSystem::Get(int32_t serial) const {
    AreaEntity* const* found = _areas.Find(serial);
    return found != nullptr ? *found : nullptr;
}

std::vector<int32_t> AreaSystem::GetAllAreas(TeamType team) const {
    std::vector<int32_t> serials;
    for (const auto& [serial, area] : _areas) {
        const OwnerComponent* owner = _ownerSystem != nullptr ? _ownerSystem->GetComponent(*area) : nullptr;
        if (owner != nullptr && owner->Team() == team) serials.push_back(serial);
    }
    return serials;
}

}  // namespace QARVO::Play::GSystem
