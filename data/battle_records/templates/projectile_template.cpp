/*
 * Duplicates a projectile template, its movement included.
 */
#include "data/battle_records/templates/projectile_template.h"

namespace QARVO::Play::Action::Property {

std::shared_ptr<ProjectileTemplate> ProjectileTemplate::Clone() const {
    auto clone = std::make_shared<ProjectileTemplate>(*this);
    // The copy above still shares the source's movement pointer; this replaces it, and null stays
    // null.
    clone->MoveInfo = MoveInfo ? std::shared_ptr<::MoveInfo>(MoveInfo->Clone()) : nullptr;
    clone->_projectileEffectInfo = _projectileEffectInfo.Clone();
    return clone;
}

}  // namespace QARVO::Play::Action::Property
