#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/abilities/spawn/spawn_helpers.h"
#include "battle/support/battle_records_fixture.h"
#include "data/battle_records/projectiles/projectile_info.h"

namespace {

using namespace QARVO::Play::Action;
using namespace QARVO::Play::Action::Utility;
using Property::ProjectileAttribute;

// Records what the helpers ask of the battle systems; the world's integer source answers from a list.
class RecordingCache : public ISpawnCache, public ISerialSystem, public IAreaSystem, public IProjectileSystem {
public:
    struct ProjectileCall {
        int32_t serial;
        int32_t owner;
        std::string record;
        Vector2 position;
        int32_t angle;
        float waitTime;
    };

    // The cache hands itself out as each system, so whatever a helper asks for ends up in the same
    // lists.
    ISerialSystem& SerialSystem() override { return *this; }
    IAreaSystem& AreaSystem() override { return *this; }
    IProjectileSystem& ProjectileSystem() override { return *this; }
    int32_t NextInt(int32_t min, int32_t max) override {
        draws.emplace_back(min, max);
        // The upper bound is exclusive, so the highest value that can be drawn is max - 1: -10 to
        // 10 gives 9. Equal bounds have no such value and give the bound itself.
        return min == max ? min : max - 1;
    }
    // Counts up from 100, so the first serial of a test is 101 and an untouched counter is easy to
    // recognise.
    int32_t Issue() override { return ++lastSerial; }
    AreaEntity* InternalCreate(int32_t serial, int32_t creatorSerial, const Property::AreaTemplate& areaTemplate, Vector2, int32_t,
                               ICommandOwner*, ::DamageType damageType) override {
        // The damage type is kept as a plain number, so that the whole call compares as one tuple.
        areaCalls.push_back({serial, creatorSerial, areaTemplate.AreaId, static_cast<int32_t>(damageType)});
        return nullptr;
    }
    ProjectileEntity* InternalCreate(ICommandOwner*, int32_t serial, int32_t creatorSerial, const Property::ProjectileTemplate&,
                                     const ::ProjectileInfo& info, Vector2 position, int32_t angle, float waitTime, ::DamageType) override {
        projectileCalls.push_back({serial, creatorSerial, info.Id, position, angle, waitTime});
        return nullptr;
    }

    int32_t lastSerial = 100;
    std::vector<std::pair<int32_t, int32_t>> draws;
    std::vector<std::tuple<int32_t, int32_t, std::string, int32_t>> areaCalls;
    std::vector<ProjectileCall> projectileCalls;
};

// The defaults leave out spread and offset, so a case names just what it is about.
ProjectileAttribute Attribute(float angle, bool addAngle, bool local, int32_t minRandom = 0, int32_t maxRandom = 0, Vector2 offset = {}) {
    ProjectileAttribute attribute;
    attribute.Angle = angle;
    attribute.AddAngle = addAngle;
    attribute.IsLocal = local;
    attribute.MinRandomAngle = minRandom;
    attribute.MaxRandomAngle = maxRandom;
    attribute.Offset = offset;
    return attribute;
}

TEST(ProjectilePlacement, AnglesFromSpreadShotNumberAndBase) {
    struct Case {
        const char* what;
        ProjectileAttribute attribute;
        int32_t shot;
        int32_t angle;
    };
    // The stand-in draws the highest value of the spread (max - 1); base angle 90.
    const std::vector<Case> cases = {
        {"shot 0 with AddAngle adds no angle", Attribute(15, true, false), 0, 0},
        {"shot 3 with AddAngle adds it three times", Attribute(15, true, false), 3, 45},
        {"without AddAngle every shot gets it once", Attribute(15, false, false), 3, 15},
        {"local counts from the base angle", Attribute(15, false, true), 0, 105},
        {"the angle is truncated towards zero", Attribute(-7.9f, false, false), 0, -7},
        {"-10 to 10 draws at most 9", Attribute(0, false, false, -10, 10), 0, 9},
        {"an equal spread gives exactly its value", Attribute(0, false, false, 4, 4), 0, 4},
    };
    for (const auto& c : cases) {
        RecordingCache cache;
        const auto [position, angle] = Projectile::GetPositionAndAngle(cache, Vector2{1, 1}, 90, c.attribute, 0, c.shot);
        EXPECT_EQ(angle, c.angle) << c.what;
        EXPECT_EQ(position, (Vector2{1, 1})) << c.what;
        // Exactly one draw is made per placement, even for a spread of 0 to 0. The number of draws
        // therefore does not depend on the attribute.
        EXPECT_EQ(cache.draws.size(), 1u) << c.what;
    }
}

TEST(ProjectilePlacement, GapRunsAlongTheSideAndOffsetTurnsWithTheAngle) {
    RecordingCache cache;
    // Base angle 0 points down (0, -1); its side, a quarter turn counter-clockwise, is (1, 0).
    const auto [gapped, gappedAngle] = Projectile::GetPositionAndAngle(cache, Vector2{0, 0}, 0, Attribute(0, false, true), 2, 0);
    EXPECT_NEAR(gapped.x, 2, 1e-5);
    EXPECT_NEAR(gapped.y, 0, 1e-5);
    EXPECT_EQ(gappedAngle, 0);
    // Offset y runs along the final angle: at 0 degrees one unit ahead is (0, -1).
    const auto [ahead, aheadAngle] = Projectile::GetPositionAndAngle(cache, Vector2{0, 0}, 0, Attribute(0, false, true, 0, 0, {0, 1}), 0, 0);
    EXPECT_NEAR(ahead.x, 0, 1e-5);
    EXPECT_NEAR(ahead.y, -1, 1e-5);
    EXPECT_EQ(aheadAngle, 0);
    // Only the owner departure places; any other gives the zero placement without a draw.
    const size_t draws = cache.draws.size();
    const auto [zero, zeroAngle] =
        Projectile::GetPositionAndAngle(cache, Vector2{3, 3}, 45, DepartureType::TargetActor, Attribute(10, false, true), 0);
    EXPECT_EQ(zero, (Vector2{0, 0}));
    EXPECT_EQ(zeroAngle, 0);
    EXPECT_EQ(cache.draws.size(), draws);
    // The same attribute with the owner departure keeps the given position and adds its angle to
    // the base: 45 + 10 = 55.
    const auto [owner, ownerAngle] = Projectile::GetPositionAndAngle(cache, Vector2{3, 3}, 45, DepartureType::Owner, Attribute(10, false, true), 0);
    EXPECT_EQ(owner, (Vector2{3, 3}));
    EXPECT_EQ(ownerAngle, 55);
}

TEST(AreaSpawn, IssuesASerialAndAsksTheAreaSystem) {
    RecordingCache cache;
    auto areaTemplate = std::make_shared<Property::AreaTemplate>();
    areaTemplate->AreaId = "area_a";
    // The null result is the area system's own answer handed on. In the recorded tuple, 101 is the
    // first issued serial, 7 the creator from the context and 1 the number of DamageType::Skill.
    EXPECT_EQ(Area::CreateArea(CreateAreaContext(cache, areaTemplate, 7), Vector2{1, 2}, 30, nullptr, DamageType::Skill), nullptr);
    ASSERT_EQ(cache.areaCalls.size(), 1u);
    EXPECT_EQ(cache.areaCalls[0], std::make_tuple(101, 7, std::string("area_a"), 1));
}

class ProjectileSpawnTest : public BattleRecordsTest {};

TEST_F(ProjectileSpawnTest, MakesTheTemplatesRecordOrNothingWhenItIsMissing) {
    ProjectileInfo bolt;
    bolt.Id = "proj_bolt";
    // The record has to be added before Load, and its key must equal the ProjectileId of the
    // template that is to find it.
    AddObject<ProjectileInfo>("ProjectileDataInfo", "proj_bolt", "ProjectileJson", bolt);
    Load();
    RecordingCache cache;
    CreateProjectileContext context;
    context.Cache = &cache;
    context.OwnerSerial = 5;
    context.ProjectileAttribute.WaitTime = 0.25f;
    auto missing = std::make_shared<Property::ProjectileTemplate>();
    missing->ProjectileId = "proj_missing";
    context.ProjectileTemplate = missing;
    // A missing record gives serial 0. The lookup comes before Issue, so the counter stays at 100
    // and the next projectile still gets 101.
    EXPECT_EQ(Projectile::CreateProjectile(nullptr, context, Vector2{}, 0, DamageType::Skill, 0), 0);
    EXPECT_EQ(cache.lastSerial, 100) << "no serial is spent on a missing record";
    EXPECT_TRUE(cache.projectileCalls.empty());

    auto present = std::make_shared<Property::ProjectileTemplate>();
    present->ProjectileId = "proj_bolt";
    context.ProjectileTemplate = present;
    EXPECT_EQ(Projectile::CreateProjectile(nullptr, context, Vector2{1, 0}, 15, DamageType::Skill, 0), 101);
    // Takes the next serial, 102, and names 9 as the owner in place of the context's 5.
    EXPECT_EQ(Projectile::CreateDestinationProjectile(nullptr, context, Vector2{}, 0, DamageType::UltSkill, 9), 102);
    ASSERT_EQ(cache.projectileCalls.size(), 2u);
    EXPECT_EQ(cache.projectileCalls[0].owner, 5);
    EXPECT_EQ(cache.projectileCalls[0].record, "proj_bolt");
    EXPECT_EQ(cache.projectileCalls[0].angle, 15);
    EXPECT_EQ(cache.projectileCalls[0].waitTime, 0.25f);
    EXPECT_EQ(cache.projectileCalls[1].owner, 9) << "an override owner wins";
}

}  // namespace
