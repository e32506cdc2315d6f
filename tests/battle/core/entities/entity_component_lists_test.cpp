/*
 * Pins the component list of each kind of entity, by count or exact types, and the order ArcheType
 * gives the components, so a change to a list has to be matched here.
 */
#include <gtest/gtest.h>

#include "battle/core/components/alive_component.h"
#include "battle/core/components/life_time_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/entity_component_lists.h"

namespace {

using QARVO::Play::GSystem::ArcheType;

TEST(EntityComponentLists, EachKindDeclaresItsComponents) {
    EXPECT_EQ(EntityComponentLists::Character().size(), 14u);
    EXPECT_EQ(EntityComponentLists::Monster().size(), 9u);
    EXPECT_EQ(EntityComponentLists::Area().size(), 6u);
    EXPECT_EQ(EntityComponentLists::Projectile().size(), 6u);
    EXPECT_EQ(EntityComponentLists::Trap(), (ArcheType::TypesOf<OwnerComponent, LifeTimeComponent>()));
}

TEST(EntityComponentLists, StatsComeFirstSoThatEveryOtherComponentCanReadThem) {
    // Traps are left out because their list holds just an owner and a life time, with no
    // StatusComponent to put first.
    for (const auto* list : {&EntityComponentLists::Character(), &EntityComponentLists::Monster(), &EntityComponentLists::Area(),
                             &EntityComponentLists::Projectile()}) {
        EXPECT_EQ(ArcheType::ComponentTypesOrdered(*list).front(), std::type_index(typeid(StatusComponent)));
    }
    EXPECT_EQ(ArcheType::ComponentTypesOrdered(EntityComponentLists::Monster())[1], std::type_index(typeid(AliveComponent)));
}

}  // namespace
