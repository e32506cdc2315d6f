/*
 * Copies placement data, draws one random offset and counts the attributes a projectile procedure
 * runs through.
 */
#include "data/battle_records/templates/placement_attributes.h"

#include "foundation/collections/list_extension.h"

namespace QARVO::Play::Action::Property {

AreaTemplateWithAttributes AreaTemplateWithAttributes::Clone() const {
    AreaTemplateWithAttributes clone;
    // Assigned even when null, since a new clone starts with a default template of its own.
    clone.AreaTemplate = AreaTemplate ? AreaTemplate->Clone() : nullptr;
    clone.AreaAttributes = AreaAttributes;
    return clone;
}

std::optional<AttributeOffset> GeneratorAttribute::GetOffset(platform::Random& random) const {
    if (!Offsets || Offsets->empty()) return std::nullopt;
    return ListExtension::Random(*Offsets, random);
}

GenerateEvent GenerateEvent::Clone() const {
    GenerateEvent clone;
    clone.PostDelay = PostDelay;
    for (const auto& attribute : GeneratorAttributes) clone.GeneratorAttributes.push_back(attribute.Clone());
    return clone;
}

int32_t ProjectileProcedure::GetTotalAttributeCount() const {
    int32_t count = 0;
    for (const auto& shot : ShotEvents) count += static_cast<int32_t>(shot.ProjectileAttributes.size());
    // Attribute lists of 3 and 2 with MultiShotCount 1 give 5 * 2 = 10; OneShotCount is not
    // counted in.
    return count * ShotCount();
}

}  // namespace QARVO::Play::Action::Property
