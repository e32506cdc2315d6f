#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/abilities/generators/abstract_generator.h"
#include "data/battle_records/templates/placement_attributes.h"

namespace QARVO::Play::Generator {

// What the once and the timed projectile generators share: their own copies of the main, destroy
// area and destroy projectile templates, the shots they fire from where they are, the serials of the
// main projectiles, and what those leave behind when they end (an area where the projectile was, and
// the destroy projectiles from there one frame later).
class ProjectileVolleyGenerator : public AbstractGenerator {
public:
    const std::vector<int32_t>& Projectiles() const { return _projectiles; }

    void EntityRemoved(int32_t serial) override;
    void ApplyGenerator(AreaEntity& area, const Action::Property::AreaTemplate& areaTemplate) override;
    void ApplyGenerator(ProjectileEntity& projectile, const Action::Property::ProjectileTemplate& projectileTemplate) override;
    void OnReturn() override;

protected:
    // The record's parts this kind reads; the templates are copied, the attributes borrowed.
    void SetVolley(const Action::Property::ProjectileTemplate* projectileTemplate, const Action::Property::AreaTemplate* destroyAreaTemplate,
                   const Action::Property::ProjectileTemplate* destroyProjectileTemplate,
                   const std::vector<Action::Property::ProjectileAttribute>* destroyProjectileAttributes);
    bool HasMainProjectile() const { return _projectileTemplate != nullptr && !_projectileTemplate->ProjectileId.empty(); }
    // One shot placed now from the generator's position and angle, made one frame later.
    void FireShot(const Action::Property::ProjectileAttribute& attribute, int32_t shotCount);
    // Every attribute in order: OneShotCount shots numbered from 0, or one shot 0 when it is 0 or less.
    void FireAll(const std::vector<Action::Property::ProjectileAttribute>& attributes);
    // The destroy area is made at once by the once kind, one frame later by the timed kind.
    virtual bool DefersDestroyArea() const = 0;

private:
    std::vector<int32_t> _projectiles;
    std::shared_ptr<Action::Property::ProjectileTemplate> _projectileTemplate;
    std::shared_ptr<Action::Property::AreaTemplate> _destroyAreaTemplate;
    std::shared_ptr<Action::Property::ProjectileTemplate> _destroyProjectileTemplate;
    const std::vector<Action::Property::ProjectileAttribute>* _destroyProjectileAttributes = nullptr;
};

}  // namespace QARVO::Play::Generator
