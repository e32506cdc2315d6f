#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/abilities/generators/abstract_generator.h"
#include "foundation/math/vector2.h"

class OnceProjectilePerEntityInfo;

namespace QARVO::Play::Generator {

// When it is created, fires one projectile per attribute at each chosen entity (every living
// character, the owner's target or the owner, the owner, every living monster), from an offset
// departure point towards it. When one of them ends, a destroy area appears where the generator is.
class ProjectilePerEntity : public AbstractGenerator {
public:
    const std::vector<int32_t>& Projectiles() const { return _projectiles; }

    // Whole degrees from the axis (-1, 0) to the way from `departure` to `destination`, counter-
    // clockwise positive, -180 to 180.
    static int32_t GetDirection(Vector2 destination, Vector2 departure);

    void SetInfo(const ::GeneratorInfo* info) override;
    void Created() override;
    void EntityRemoved(int32_t serial) override;
    void ApplyGenerator(AreaEntity& area, const Action::Property::AreaTemplate& areaTemplate) override;
    void ApplyGenerator(ProjectileEntity& projectile, const Action::Property::ProjectileTemplate& projectileTemplate) override;
    void OnReturn() override;

private:
    // The targets' positions, in table order.
    std::vector<Vector2> TargetPositions(ActorEntity& owner) const;

    const ::OnceProjectilePerEntityInfo* _perEntityInfo = nullptr;
    std::vector<int32_t> _projectiles;
    std::shared_ptr<Action::Property::ProjectileTemplate> _projectileTemplate;
    std::shared_ptr<Action::Property::AreaTemplate> _destroyAreaTemplate;
};

}  // namespace QARVO::Play::Generator
