/*
 * Creates projectiles, ends them and answers queries about those in flight. InternalCreate builds
 * one in a fixed order: pool entity, scene object, components, tables, spawner changes, movement
 * and finally the created event. OnDestroyTiming hides it and reserves its serial, and the pooled
 * base class removes it at the next update. The queries filter by side and fill a list owned by
 * the caller.
 */
#include "battle/core/systems/projectile_system.h"

#include <cmath>

#include "battle/abilities/generators/abstract_generator.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/entity_component_lists.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/short_lived_move_setup.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/world/battle_physics_layers.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/projectiles/projectile_data.h"
#include "data/battle_records/projectiles/projectile_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {

ProjectileSystem::ProjectileSystem()
    : PooledEntitySystem({"Projectiles", BattlePhysicsLayers::kProjectile, &EntityComponentLists::Projectile}) {}
ProjectileSystem::~ProjectileSystem() = default;

// Returns null when the limit is reached or the creator's serial gives no owner. Both checks come
// before TakeFromPool, so a refused request leaves nothing to undo.
ProjectileEntity* ProjectileSystem::InternalCreate(Action::ICommandOwner* commandOwner, int32_t serial, int32_t creatorSerial,
                                                   const Action::Property::ProjectileTemplate& projectileTemplate,
                                                   const ::ProjectileInfo& info, Vector2 position, int32_t angle, float waitTime,
                                                   ::DamageType damageType) {
    // The same as size >= MaxProjectileCount: with a limit of 3, the third is created at size 2
    // and the fourth is refused at size 3.
    if (static_cast<int32_t>(Projectiles().Size()) > MaxProjectileCount - 1) return nullptr;
    ActorEntity* owner = nullptr;
    TeamType team = TeamType::_Undefined;
    if (Entities() == nullptr || !Entities()->TryGetEntityCommandContext(creatorSerial, owner, team)) return nullptr;

    ProjectileEntity& projectile = TakeFromPool();
    projectile.Set(owner->Team(), serial, &info, damageType);
    // The scene object comes before the components because a new movement component is bound to
    // it.
    AttachRuntixObject(projectile);
    AddComponents(projectile);
    // The status component exists only after AddComponents, so the projectile's pointer to it is
    // set here.
    if (auto* statuses = Group().FindSystem<StatusSystem>()) projectile.SetStatusComponent(statuses->GetComponent(projectile));
    Join(projectile, owner, creatorSerial, info.IsRemoveWhenOwnerDead);

    // A spawner takes precedence over a generator. A null command owner, or one of neither type,
    // leaves the projectile as its info made it.
    if (auto* spawner = dynamic_cast<Action::IProjectileSpawner*>(commandOwner)) {
        spawner->Apply(SpawnCache(), projectile);
    } else if (auto* generator = dynamic_cast<Generator::AbstractGenerator*>(commandOwner)) {
        generator->ApplyGenerator(projectile, projectileTemplate);
    }

    ShortLivedMoveSetup setup;
    setup.position = position;
    setup.angle = angle;
    setup.setRotation = false;
    setup.setDestination = true;
    setup.waitTime = waitTime;
    // Runs after the spawner or generator, so the move info is read from the projectile as they
    // left it.
    setup.Apply(Group(), projectile, *projectile.GetMoveInfo(), owner);

    // Sent last, so listeners get a projectile that is already listed, owned and set up to move.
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
    projectile.SetRuntixObject(&TakeSceneObject(projectile.Id, templatePath));
}

void ProjectileSystem::OnDestroyTiming(ProjectileEntity& projectile) {
    // Several causes can end the same projectile; only the first passes, so the reservation and
    // the destroy event happen once per life.
    if (!BeginDestroyTiming(projectile)) return;
    if (platform::SceneObject* object = projectile.RuntixObject()) object->SetActive(false);
    ReserveDestroy(projectile.Serial());
    // The projectile still has its components and its place in the tables here, so listeners can
    // read them during the event.
    auto param = std::make_shared<EventDisp::ProjectileDestroyParam>();
    param->ProjectileEntity = &projectile;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ProjectileDestroy, param);
}

// The owner component decides the side when there is one; the team set at creation is only the
// fallback.
TeamType ProjectileSystem::SideOf(const ProjectileEntity& projectile) const {
    const OwnerComponent* owner = Owners() != nullptr ? Owners()->GetComponent(projectile) : nullptr;
    return owner != nullptr ? owner->Team() : projectile.Team();
}

std::vector<int32_t> ProjectileSystem::GetAllProjectiles(TeamType team) const {
    std::vector<int32_t> serials;
    // The null predicate becomes an empty function, which accepts every projectile of the side.
    GetAllProjectilesNonAlloc(team, nullptr, serials);
    return serials;
}

int32_t ProjectileSystem::GetAllProjectilesNonAlloc(TeamType team, const std::function<bool(int32_t)>& predicate,
                                                    std::vector<int32_t>& list) const {
    // Old contents are discarded, so a caller can reuse one list and the returned count matches
    // its size. Projectiles already marked as ending are not filtered out here, unlike in the
    // circle query.
    list.clear();
    for (const auto& [serial, projectile] : Projectiles()) {
        if (SideOf(*projectile) == team && (!predicate || predicate(serial))) list.push_back(serial);
    }
    return static_cast<int32_t>(list.size());
}

int32_t ProjectileSystem::GetProjectilesInCircleNonAlloc(Vector2 center, float radius, TeamType team,
                                                         std::vector<ProjectileNearby>& list) const {
    list.clear();
    const MoveSystem& moves = Group().GetSystem<MoveSystem>();
    for (const auto& [serial, projectile] : Projectiles()) {
        // Ended projectiles stay listed until their removal, so they are skipped by their mark.
        if (projectile->DestroyProcessed || SideOf(*projectile) != team) continue;
        const MoveComponent* move = moves.GetComponent(*projectile);
        if (move == nullptr) continue;
        const Vector2 position = move->Position();
        // Measures to the projectile's position, not its outline, and the edge counts: centre (1,
        // 1), radius 5 and position (4, 5) give hypot(3, 4) = 5, which is included.
        if (std::hypot(position.x - center.x, position.y - center.y) <= radius) {
            list.push_back({serial, position, move->MoveDirection()});
        }
    }
    return static_cast<int32_t>(list.size());
}

}  // namespace QARVO::Play::GSystem
