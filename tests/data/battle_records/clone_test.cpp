/*
 * Checks what a copy of a move, collider, area or projectile record keeps, what it resets and what
 * it shares with its source. Each test sets fields away from their defaults, clones, and compares
 * values for copied fields and pointers for shared parts. The rules differ by kind: moves drop
 * most settings, colliders keep theirs, area copies share lists, and projectile copies get a move
 * of their own. The last tests cover shot counts, random offsets and the merging of effect ids.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/battle_records/colliders/collider_info.h"
#include "data/battle_records/moves/move_info.h"
#include "data/battle_records/projectiles/projectile_effect_info.h"
#include "data/battle_records/templates/area_template.h"
#include "data/battle_records/templates/placement_attributes.h"
#include "data/battle_records/templates/projectile_template.h"

namespace {

using namespace QARVO::Play::Action::Property;

// A move clone keeps the speed and the owner-sync flags (and the follow offset) and nothing else.
TEST(MoveClone, CarriesSpeedAndSyncFlagsOnly) {
    PathMoveInfo path;
    path.MoveSpeed = 3;
    path.FollowSyncOwner = true;
    path.IsReverse = true;
    path.EndRaceCount = 2;
    path.CanPush = true;
    const auto pathClone = path.Clone();
    // Clone hands back a base pointer, so the cast shows that the copy kept its derived type.
    EXPECT_NE(dynamic_cast<const PathMoveInfo*>(pathClone.get()), nullptr);
    EXPECT_EQ(pathClone->MoveSpeed, 3.0f);
    EXPECT_TRUE(pathClone->FollowSyncOwner);
    EXPECT_FALSE(pathClone->IsReverse);
    EXPECT_EQ(pathClone->EndRaceCount, 0);
    EXPECT_FALSE(pathClone->CanPush);

    PointLinearMoveInfo point;
    point.UseStartPos = false;
    point.UseRandomPos = true;
    point.StartPos = {1, 2};
    point.MoveSpeed = 4;
    const auto pointClone = point.Clone();
    const auto& pointBack = dynamic_cast<const PointLinearMoveInfo&>(*pointClone);
    // Reset means back to the default, which is true for this flag; the source had it false.
    EXPECT_TRUE(pointBack.UseStartPos);
    EXPECT_FALSE(pointBack.UseRandomPos);
    EXPECT_EQ(pointBack.StartPos, (Vector2{0, 0}));
    EXPECT_EQ(pointBack.MoveSpeed, 4.0f);

    TargetFollowMoveInfo follow;
    follow.OffsetPos = {0.5f, -1};
    follow.IsFixed = true;
    const auto followClone = follow.Clone();
    const auto& followBack = dynamic_cast<const TargetFollowMoveInfo&>(*followClone);
    EXPECT_EQ(followBack.OffsetPos, (Vector2{0.5f, -1}));
    EXPECT_FALSE(followBack.IsFixed);

    NullMoveInfo none;
    none.MoveSpeed = 9;
    // The null move is the exception: even its speed is not carried over.
    EXPECT_EQ(none.Clone()->MoveSpeed, 0.0f);
}

TEST(ColliderClone, CopiesEveryField) {
    CircleColliderInfo circle;
    circle.Radius = 1.5f;
    circle.Angle = 90;
    circle.ColliderType = ColliderType::Monster;
    circle.ActiveTime = 0.2f;
    const auto circleClone = circle.Clone();
    // A cast to a reference throws std::bad_cast when the copy has another type, so a wrong type
    // ends the test before the fields are read.
    const auto& circleBack = dynamic_cast<const CircleColliderInfo&>(*circleClone);
    EXPECT_EQ(circleBack.Radius, 1.5f);
    EXPECT_EQ(circleBack.Angle, 90);
    EXPECT_EQ(circleBack.ColliderType, ColliderType::Monster);
    EXPECT_EQ(circleBack.ActiveTime, 0.2f);

    BoxColliderAlterationInfo box;
    box.BoxSize = {1, 2};
    box.TargetSize = {3, 4};
    box.WaitTime = 0.5f;
    const auto boxClone = box.Clone();
    const auto& boxBack = dynamic_cast<const BoxColliderAlterationInfo&>(*boxClone);
    EXPECT_EQ(boxBack.ColliderShape(), ColliderShapeType::Box);
    EXPECT_EQ(boxBack.TargetSize, (Vector2{3, 4}));
    EXPECT_EQ(boxBack.BoxSize, (Vector2{1, 2}));
    EXPECT_EQ(boxBack.WaitTime, 0.5f);
}

// An area template copy has numbers of its own but shares its move and buff lists with its source.
TEST(TemplateClone, AreaCopySharesListsAndMoveButNotNumbers) {
    AreaTemplate source;
    source.AreaId = "area_a";
    source.DamageRate = 2;
    const auto copy = source.Clone();
    copy->DamageRate = 5;
    // The push goes through the copy but lands in the one list that both hold, so the source sees
    // it too. Code that wants to change the buffs of one template alone has to give it a new list
    // first.
    copy->BuffsToTargetWhenHit->push_back("buff_slow");
    EXPECT_EQ(source.DamageRate, 2.0f);
    EXPECT_EQ(*source.BuffsToTargetWhenHit, std::vector<std::string>{"buff_slow"});
    EXPECT_EQ(copy->MoveInfo, source.MoveInfo);
    EXPECT_EQ(copy->AreaId, "area_a");
}

TEST(TemplateClone, ProjectileCopyKeepsEveryFieldWithItsOwnMoveAndEffects) {
    ProjectileTemplate source;
    source.ProjectileId = "proj_a";
    source.ImmediateDestroyType = CollisionAttribute::Character;
    source.EffectScale = 1.5f;
    source.HitCount = 3;
    source.LifeTime = 2;
    source.IgnoreOption.Monster = true;
    // The template holds its move through a pointer to the base type, while the speed is set on
    // the concrete linear move.
    auto linear = std::make_shared<LinearMoveInfo>();
    linear->MoveSpeed = 6;
    source.MoveInfo = linear;
    source._projectileEffectInfo.Hit = "fx_hit";
    const auto copy = source.Clone();
    EXPECT_EQ(copy->ProjectileId, "proj_a");
    EXPECT_EQ(copy->ImmediateDestroyType, CollisionAttribute::Character);
    EXPECT_EQ(copy->EffectScale, 1.5f);
    EXPECT_EQ(copy->HitCount, 3);
    EXPECT_EQ(copy->LifeTime, 2.0f);
    EXPECT_TRUE(copy->IgnoreOption.Monster);
    // Unlike the area copy, this one has a different move object with the same speed, so changing
    // the copy's speed leaves the source's move alone.
    EXPECT_NE(copy->MoveInfo, source.MoveInfo);
    EXPECT_EQ(copy->MoveInfo->MoveSpeed, 6.0f);
    EXPECT_EQ(copy->ProjectileEffectInfo().Hit, "fx_hit");
}

TEST(TemplateClone, AttributesWithTemplatesKeepTheSameAttributeObjects) {
    AreaTemplateWithAttributes source;
    source.AreaAttributes.push_back(std::make_shared<AreaTimingAttribute>());
    const auto copy = source.Clone();
    // The area template inside is a new object, but the attributes are the same ones, so editing
    // an attribute through the copy also changes the source.
    EXPECT_NE(copy.AreaTemplate, source.AreaTemplate);
    EXPECT_EQ(copy.AreaAttributes.front(), source.AreaAttributes.front());

    GeneratorAttribute generator;
    generator.Offsets->push_back(AttributeOffset{});
    // The generator attribute shares its offset list in the same way.
    EXPECT_EQ(generator.Clone().Offsets, generator.Offsets);
}

TEST(ProjectileProcedureCounts, PassesAndAttributes) {
    ProjectileProcedure procedure;
    procedure.MultiShotCount = 2;
    procedure.ShotEvents.resize(2);
    procedure.ShotEvents[0].ProjectileAttributes.resize(3);
    procedure.ShotEvents[1].ProjectileAttributes.resize(1);
    // MultiShotCount counts the passes after the first, so 2 gives 3 passes. Each pass fires the
    // attributes of both shot events: 3 x (3 + 1) = 12. The default procedure has no shot events
    // and totals 0.
    EXPECT_EQ(procedure.ShotCount(), 3);
    EXPECT_EQ(procedure.GetTotalAttributeCount(), 12);
    EXPECT_EQ(ProjectileProcedure().GetTotalAttributeCount(), 0);
}

TEST(GeneratorOffsets, DrawsFromTheListOrGivesNone) {
    platform::Random random(7);
    GeneratorAttribute attribute;
    // An empty list gives no offset and no error, so callers have to test the result before using
    // it.
    EXPECT_FALSE(attribute.GetOffset(random).has_value());
    AttributeOffset only;
    only.OffsetTile = 3;
    attribute.Offsets->push_back(only);
    ASSERT_TRUE(attribute.GetOffset(random).has_value());
    // Each call draws anew; with a single entry, the draw gives that one whatever the seed.
    EXPECT_EQ(attribute.GetOffset(random)->OffsetTile, 3);
}

TEST(ProjectileEffects, OverrideTakesOnlyTheIdsThatAreSet) {
    ProjectileEffectInfo mine{"base", "hit", "pierce", "destroy"};
    // An empty id means not set, so the hit effect stays while the other three are replaced.
    mine.Override(ProjectileEffectInfo{"b2", "", "p2", "d2"});
    EXPECT_EQ(mine.GetAll(), (std::vector<std::string>{"b2", "hit", "p2", "d2"}));
    mine.Set(ProjectileEffectInfo::Type::Hit, "h3");
    // Setting the None type changes no slot, as the list below shows.
    mine.Set(ProjectileEffectInfo::Type::None, "ignored");
    EXPECT_EQ(mine.GetAll(), (std::vector<std::string>{"b2", "h3", "p2", "d2"}));
}

}  // namespace
