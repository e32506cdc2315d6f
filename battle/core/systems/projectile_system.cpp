#include "battle/core/systems/projectile_system.h"

#include <cmath>
#include <stdexcept>

#include "battle/abilities/generators/abstract_generator.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/entity_component_lists.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/entities/trigger_delegate.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/generator_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/short_lived_move_setup.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/systems/trigger_object_templates.h"
#include "battle/core/world/battle_physics_layers.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/projectiles/projectile_data.h"
#include "data/battle_records/projectiles/projectile_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {

ProjectileSystem::ProjectileSystem() = default;
ProjectileSystem::~ProjectileSystem() = default;

void ProjectileSystem::OnCreate() {
    _cache = Group().FindSystem<ManagerCacheSystem>();
    _entitySystem = Group().FindSystem<EntitySystem>();
    _ownerSystem = Group().FindSystem<OwnerSystem>();
    _generatorSystem = Group().FindSystem<GeneratorSystem>();
    _spawnCache = std::make_unique<BattleSpawnCache>(Group());
}

void ProjectileSystem::OnReady() {
    if (_cache != nullptr) {
        _projectileArcheType =
            std::make_unique<ArcheType>(EntityComponentLists::CreateArcheType(*_cache, EntityComponentLists::Projectile()));
    }
}

platform::SceneObject& ProjectileSystem::Root() {
    if (_root == nullptr) _root = &CreateSceneObject("Projectiles");
    return *_root;
}

ProjectileEntity* ProjectileSystem::InternalCreate(Action::ICommandOwner* commandOwner, int32_t serial, int32_t creatorSerial,
                                                   const Action::Property::ProjectileTemplate& projectileTemplate,
                                                   const ::ProjectileInfo& info, Vector2 position, int32_t angle, float waitTime,
                                                   ::DamageType damageType) {
    if (static_cast<int32_t>(_projectiles.Size()) > MaxProjectileCount - 1) return nullptr;
    ActorEntity* owner = nullptr;
    TeamType team = TeamType::_Undefined;
    if (_entitySystem == nullptr || !_entitySystem->TryGetEntityCommandContext(creatorSerial, owner, team)) return nullptr;

    ProjectileEntity& projectile = _entityPool.Get();
    projectile.Set(owner->Team(), serial, &info, damageType);
    AttachRuntixObject(projectile);
    if (_projectileArcheType) _projectileArcheType->AddComponents(projectile);
    if (auto* statuses = Group().FindSystem<StatusSystem>()) projectile.SetStatusComponent(statuses->GetComponent(projectile));
    if (OwnerComponent* ownerComponent = _ownerSystem != nullptr ? _ownerSystem->GetComponent(projectile) : nullptr) {
        ownerComponent->SetOwner(owner);
        const bool byGenerator = _generatorSystem != nullptr && _generatorSystem->Get(creatorSerial) != nullptr;
        ownerComponent->SetOwnerGenerator(byGenerator ? creatorSerial : 0);
    }
    if (info.IsRemoveWhenOwnerDead && _ownerSystem != nullptr) {
        if (OwnerComponent* ownerOfOwner = _ownerSystem->GetComponent(*owner)) ownerOfOwner->AddSlaveEntitySerial(serial);
    }
    _entitySystem->Add(serial, projectile);
    _projectiles.Add(serial, &projectile);

    if (auto* spawner = dynamic_cast<Action::IProjectileSpawner*>(commandOwner)) {
        spawner->Apply(*_spawnCache, projectile);
    } else if (auto* generator = dynamic_cast<Generator::AbstractGenerator*>(commandOwner)) {
        generator->ApplyGenerator(projectile, projectileTemplate);
    }

    ShortLivedMoveSetup setup;
    setup.position = position;
    setup.angle = angle;
    setup.setRotation = false;
    setup.setDestination = true;
    setup.waitTime = waitTime;
    setup.Apply(Group(), projectile, *projectile.GetMoveInfo(), owner);

    auto param = std::make_shared<EventDisp::ProjectileCreatedParam>();
    param->ProjectileEntity = &projectile;
    param->MoveComponent = Group().GetSystem<MoveSystem>().GetComponent(projectile);
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ProjectileCreated, param);
    return &projectile;
}

void ProjectileSystem::AttachRuntixObject(ProjectileEntity& projectile) {
    const ProjectileData* record = BattleRecords::Needed::Projectile(projectile.Id);
    const std::string templatePath =
        record != nullptr && record->ProjectileInfo ? record->ProjectileInfo->PrefabPath : projectile.Info()->PrefabPath;
    std::vector<platform::SceneObject*>& idle = _prefabInstanceCache[projectile.Id];
    platform::SceneObject* object = nullptr;
    if (!idle.empty()) {
        object = idle.back();
        idle.pop_back();
    } else {
        object = &TriggerObjectTemplates::Instantiate(templatePath, Root());
        object->AddComponent<::TriggerDelegate>();
        BattlePhysicsLayers::PutOn(*object, BattlePhysicsLayers::kProjectile);
    }
    object->SetActive(true);
    projectile.SetRuntixObject(object);
}

void ProjectileSystem::OnDestroyTiming(ProjectileEntity& projectile) {
    if (projectile.DestroyProcessed) return;
    projectile.DestroyProcessed = true;
    if (_generatorSystem != nullptr) _generatorSystem->OnDestroyTiming(projectile);
    if (platform::SceneObject* object = projectile.RuntixObject()) object->SetActive(false);
    ReserveDestroy(projectile.Serial());
    auto param = std::make_shared<EventDisp::ProjectileDestroyParam>();
    param->ProjectileEntity = &projectile;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ProjectileDestroy, param);
}

void ProjectileSystem::OnUpdate(float /*dt*/) {
    if (_destoryReserved.empty()) return;
    const std::vector<int32_t> reserved = std::move(_destoryReserved);
    _destoryReserved.clear();
    for (int32_t serial : reserved) DestroyImmediate(serial);
}

void ProjectileSystem::DestroyImmediate(int32_t serial) {
    if (_entitySystem == nullptr) return;
    auto* projectile = dynamic_cast<ProjectileEntity*>(_entitySystem->Get(serial));
    if (projectile == nullptr) return;
    OnDestroyTiming(*projectile);
    if (_projectileArcheType) _projectileArcheType->RemoveComponents(*projectile);
    _entitySystem->Remove(serial);
    if (!_projectiles.Remove(serial)) throw std::logic_error("Already removed! " + projectile->ToString());
    if (platform::SceneObject* object = projectile->RuntixObject()) {
        object->SetActive(false);
        _prefabInstanceCache[projectile->Id].push_back(object);
    }
    _entityPool.Return(*projectile);
}

void ProjectileSystem::DestroyAllImmediate() {
    std::vector<int32_t> serials;
    for (const auto& [serial, projectile] : _projectiles) serials.push_back(serial);
    for (int32_t serial : serials) DestroyImmediate(serial);
}

ProjectileEntity* ProjectileSystem::Get(int32_t serial) const {
    ProjectileEntity* const* found = _projectiles.Find(serial);
    return found != nullptr ? *found : nullptr;
}

TeamType ProjectileSystem::SideOf(const ProjectileEntity& projectile) const {
    const OwnerComponent* owner = _ownerSystem != nullptr ? _ownerSystem->GetComponent(projectile) : nullptr;
    return owner != nullptr ? owner->Team() : projectile.Team();
}

std::vector<int32_t> ProjectileSystem::GetAllProjectiles(TeamType team) const {
    std::vector<int32_t> serials;
    GetAllProjectilesNonAlloc(team, nullptr, serials);
    return serials;
}

int32_t ProjectileSystem::GetAllProjectilesNonAlloc(TeamType team, const std::function<bool(int32_t)>& predicate,
                                                    std::vector<int32_t>& list) const {
    list.clear();
    for (const auto& [serial, projectile] : _projectiles) {
        if (SideOf(*projectile) == team && (!predicate || predicate(serial))) list.push_back(serial);
    }
    return static_cast<int32_t>(list.size());
}

int32_t ProjectileSystem::GetProjectilesInCircleNonAlloc(Vector2 center, float radius, TeamType team,
                                                         std::vector<ProjectileNearby>& list) const {
    list.clear();
    const MoveSystem& moves = Group().GetSystem<MoveSystem>();
    for (const auto& [serial, projectile] : _projectiles) {
        if (projectile->DestroyProcessed || SideOf(*projectile) != team) continue;
        const MoveComponent* move = moves.GetComponent(*projectile);
        if (move == nullptr) continue;
        const Vector2 position = move->Position();
        if (std::hypot(position.x - center.x, position.y - center.y) <= radius) {
            list.push_back({serial, position, move->MoveDirection()});
        }
    }
    return static_cast<int32_t>(list.size());
}

}  // namespace QARVO::Play::GSystem
