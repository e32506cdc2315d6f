#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using platform::Collider2D;
using platform::SceneObject;

using Pairs = std::set<std::pair<uint64_t, uint64_t>>;

// A small deterministic generator, so every run moves the circles the same way.
class Lcg {
public:
    float Next(float low, float high) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return low + (high - low) * static_cast<float>(state_ >> 40) / static_cast<float>(1u << 24);
    }

private:
    uint64_t state_ = 42;
};

struct Circle {
    SceneObject* object;
    Collider2D* collider;
    float radius;
};

std::vector<Circle> MakeCircles(Lcg& random, int count) {
    std::vector<Circle> circles;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = SceneObject::Create("c" + std::to_string(i));
        object.GetTransform().SetPosition({random.Next(-10, 10), random.Next(-10, 10), 0});
        const float radius = random.Next(0.1f, 1.5f);
        auto& collider = object.AddComponent<Collider2D>();
        collider.SetCircle(radius);
        circles.push_back({&object, &collider, radius});
    }
    return circles;
}

// Checks that the touching pairs after a step are exactly the pairs whose circles overlap; pairs within
// a hair of touching are not judged. Answers how many pairs were judged.
int ExpectTouchingAreOverlapping(platform::GameLoop& loop, const std::vector<Circle>& circles, int step) {
    const auto& touching = loop.GetPhysics().TouchingPairs();
    const Pairs reported(touching.begin(), touching.end());
    EXPECT_EQ(reported.size(), touching.size()) << "a pair was reported twice";
    int judged = 0;
    for (size_t i = 0; i < circles.size(); ++i) {
        for (size_t j = i + 1; j < circles.size(); ++j) {
            const platform::Vector3 a = circles[i].object->GetTransform().Position();
            const platform::Vector3 b = circles[j].object->GetTransform().Position();
            const float gap = std::hypot(a.x - b.x, a.y - b.y) - circles[i].radius - circles[j].radius;
            if (std::fabs(gap) < 1e-3f) continue;
            ++judged;
            const bool found = reported.contains({circles[i].collider->Id(), circles[j].collider->Id()});
            EXPECT_EQ(found, gap < 0) << "step " << step << ", circles " << i << " and " << j << ", gap " << gap;
            if (found != (gap < 0)) return judged;
        }
    }
    return judged;
}

// 80 circles of mixed sizes wander over a small field, some jumping far in one step, so pairs keep
// beginning and ending, including pairs of colliders that both moved. After every step the touching
// pairs are exactly the pairs whose circles overlap.
TEST(TouchingPairs, AreExactlyTheOverlappingCirclesAsTheyWander) {
    platform::GameLoop loop;
    Lcg random;
    std::vector<Circle> circles = MakeCircles(random, 80);
    int judged = 0;
    for (int step = 0; step < 120; ++step) {
        for (size_t i = 0; i < circles.size(); ++i) {
            platform::Transform& transform = circles[i].object->GetTransform();
            const platform::Vector3 at = transform.Position();
            const float reach = i % 10 == 0 ? 6.0f : 0.3f;
            transform.SetPosition({std::clamp(at.x + random.Next(-reach, reach), -10.0f, 10.0f),
                                   std::clamp(at.y + random.Next(-reach, reach), -10.0f, 10.0f), 0});
        }
        loop.RunFrames(1, 0.02);
        judged += ExpectTouchingAreOverlapping(loop, circles, step);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(judged, 100000);
}

// 80 circles walk as the battle's walkers do, each at its own pace from a crawl to a tenth of a unit
// per step, turning back or aside now and then, so they keep overtaking one another in the broad
// phase's sorted lists. After every step the touching pairs are exactly the pairs whose circles overlap.
TEST(TouchingPairs, AreExactlyTheOverlappingCirclesAsTheyWalkAndTurn) {
    platform::GameLoop loop;
    Lcg random;
    std::vector<Circle> circles = MakeCircles(random, 80);
    struct Walk {
        float dx;
        float dy;
    };
    std::vector<Walk> walks;
    for (size_t i = 0; i < circles.size(); ++i) {
        const float pace = random.Next(0.002f, 0.09f);
        const float heading = random.Next(0, 6.2831853f);
        walks.push_back({pace * std::cos(heading), pace * std::sin(heading)});
    }
    int judged = 0;
    for (int step = 0; step < 240; ++step) {
        for (size_t i = 0; i < circles.size(); ++i) {
            Walk& walk = walks[i];
            if (random.Next(0, 1) < 0.03f) walk = {-walk.dx, -walk.dy};
            if (random.Next(0, 1) < 0.03f) walk = {-walk.dy, walk.dx};
            platform::Transform& transform = circles[i].object->GetTransform();
            const platform::Vector3 at = transform.Position();
            if (std::fabs(at.x + walk.dx) > 10) walk.dx = -walk.dx;
            if (std::fabs(at.y + walk.dy) > 10) walk.dy = -walk.dy;
            transform.SetPosition({at.x + walk.dx, at.y + walk.dy, 0});
        }
        loop.RunFrames(1, 0.02);
        judged += ExpectTouchingAreOverlapping(loop, circles, step);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(judged, 200000);
}

// Circles on two layers wander as above. After every step each circle's touching count on either
// layer, or both, is what an overlap query finds where the objects stand, however often it is asked;
// a partner switched off leaves the count at once, and comes back at the next step.
TEST(TouchingPairs, CountsOnAMaskAreWhatTheOverlapQueryFindsAndFollowAPartnerSwitchedOff) {
    platform::GameLoop loop;
    platform::PhysicsWorld& physics = loop.GetPhysics();
    Lcg random;
    std::vector<Circle> circles;
    for (int i = 0; i < 60; ++i) {
        SceneObject& object = SceneObject::Create("c" + std::to_string(i));
        object.SetLayer(8 + i % 2);
        object.GetTransform().SetPosition({random.Next(-6, 6), random.Next(-6, 6), 0});
        const float radius = random.Next(0.2f, 1.5f);
        auto& collider = object.AddComponent<Collider2D>();
        collider.SetCircle(radius);
        circles.push_back({&object, &collider, radius});
    }
    const uint32_t masks[] = {1u << 8, 1u << 9, (1u << 8) | (1u << 9)};
    std::vector<Collider2D*> found;
    int touching = 0;
    for (int step = 0; step < 60; ++step) {
        for (Circle& circle : circles) {
            platform::Transform& transform = circle.object->GetTransform();
            const platform::Vector3 at = transform.Position();
            transform.SetPosition({std::clamp(at.x + random.Next(-0.4f, 0.4f), -6.0f, 6.0f), std::clamp(at.y + random.Next(-0.4f, 0.4f), -6.0f, 6.0f), 0});
        }
        loop.RunFrames(1, 0.02);
        for (size_t i = 0; i < circles.size(); ++i) {
            for (const uint32_t mask : masks) {
                const int count = physics.TouchingCount(*circles[i].collider, mask);
                ASSERT_EQ(count, physics.Overlap(*circles[i].collider, mask, found)) << "step " << step << ", circle " << i << ", mask " << mask;
                ASSERT_EQ(physics.TouchingCount(*circles[i].collider, mask), count) << "asked again";
                touching += count;
            }
        }
    }
    EXPECT_GT(touching, 1000);

    Collider2D& self = *circles[0].collider;
    ASSERT_EQ(physics.Overlap(self, masks[2], found), physics.TouchingCount(self, masks[2]));
    ASSERT_FALSE(found.empty()) << "the first circle touches nobody at the end";
    const int before = physics.TouchingCount(self, masks[2]);
    found.front()->SetEnabled(false);
    EXPECT_EQ(physics.TouchingCount(self, masks[2]), before - 1);
    found.front()->SetEnabled(true);
    EXPECT_EQ(physics.TouchingCount(self, masks[2]), before - 1);
    loop.RunFrames(1, 0.02);
    EXPECT_EQ(physics.TouchingCount(self, masks[2]), before);
}

// Boxes and circles, turned and scaled, wander on three layers: layer 8 ignores itself and layer 9
// ignores layer 10. After every step each collider's partners among the touching pairs are exactly what
// an overlap query on the layers its own layer touches finds, a walk over every collider that tests
// each shape against the collider's own.
TEST(TouchingPairs, BoxesAndCirclesOnLayersOfAMatrixTouchWhereTheOverlapQueryFindsThem) {
    platform::GameLoop loop;
    platform::PhysicsWorld& physics = loop.GetPhysics();
    physics.Layers().IgnoreCollision(8, 8);
    physics.Layers().IgnoreCollision(9, 10);
    Lcg random;
    std::vector<Collider2D*> colliders;
    for (int i = 0; i < 60; ++i) {
        SceneObject& object = SceneObject::Create("s" + std::to_string(i));
        object.SetLayer(8 + i % 3);
        object.GetTransform().SetPosition({random.Next(-6, 6), random.Next(-6, 6), 0});
        object.GetTransform().SetRotation(i % 4 == 0 ? random.Next(-180, 180) : 0);
        object.GetTransform().SetLocalScale({random.Next(0.5f, 2), random.Next(0.5f, 2), 1});
        auto& collider = object.AddComponent<Collider2D>();
        if (i % 2 == 0) {
            collider.SetBox({random.Next(0.2f, 2), random.Next(0.2f, 2)}, {random.Next(-0.3f, 0.3f), 0});
        } else {
            collider.SetCircle(random.Next(0.1f, 1), {0, random.Next(-0.3f, 0.3f)});
        }
        colliders.push_back(&collider);
    }
    std::vector<Collider2D*> found;
    int touching = 0;
    for (int step = 0; step < 60; ++step) {
        for (Collider2D* collider : colliders) {
            platform::Transform& transform = collider->GetTransform();
            const platform::Vector3 at = transform.Position();
            transform.SetPosition({std::clamp(at.x + random.Next(-0.4f, 0.4f), -6.0f, 6.0f), std::clamp(at.y + random.Next(-0.4f, 0.4f), -6.0f, 6.0f), 0});
        }
        loop.RunFrames(1, 0.02);
        const auto& pairs = physics.TouchingPairs();
        for (Collider2D* collider : colliders) {
            std::set<uint64_t> partners;
            for (const auto& [a, b] : pairs) {
                if (a == collider->Id()) partners.insert(b);
                if (b == collider->Id()) partners.insert(a);
            }
            physics.Overlap(*collider, physics.Layers().CollisionMask(collider->Owner().Layer()), found);
            std::set<uint64_t> overlapping;
            for (const Collider2D* other : found) overlapping.insert(other->Id());
            ASSERT_EQ(partners, overlapping) << "step " << step << ", " << collider->Owner().Name();
            touching += static_cast<int>(partners.size());
        }
    }
    EXPECT_GT(touching, 1000);
}

// A partner that changes layer while the pair goes on touching is counted on its new layer from the
// next step, though the pairs themselves stay as they were.
TEST(TouchingPairs, CountsFollowAPartnerThatChangesLayerWhileThePairStays) {
    platform::GameLoop loop;
    platform::PhysicsWorld& physics = loop.GetPhysics();
    SceneObject& self = SceneObject::Create("self");
    self.SetLayer(8);
    auto& collider = self.AddComponent<Collider2D>();
    collider.SetCircle(0.5f);
    SceneObject& partner = SceneObject::Create("partner");
    partner.SetLayer(9);
    partner.GetTransform().SetPosition({0.5f, 0, 0});
    partner.AddComponent<Collider2D>().SetCircle(0.5f);
    const uint32_t onNine = 1u << 9;
    const uint32_t onTen = 1u << 10;
    loop.RunFrames(1, 0.02);
    const auto pairs = physics.TouchingPairs();
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(physics.TouchingCount(collider, onNine), 1);
    EXPECT_EQ(physics.TouchingCount(collider, onTen), 0);
    partner.SetLayer(10);
    loop.RunFrames(1, 0.02);
    EXPECT_EQ(physics.TouchingPairs(), pairs);
    EXPECT_EQ(physics.TouchingCount(collider, onNine), 0);
    EXPECT_EQ(physics.TouchingCount(collider, onTen), 1);
}

}  // namespace
