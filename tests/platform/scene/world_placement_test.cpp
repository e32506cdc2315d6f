#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world_placement.h"

namespace world_placement_test {

using platform::SceneObject;
using platform::Vector3;

struct Link {
    Vector3 position;
    float rotation;
    Vector3 scale;
};

struct ChainCase {
    const char* name;
    // From the root down; a chain longer than the links repeats them.
    std::vector<Link> links;
    int depth;
};

const ChainCase kChainCases[] = {
    {"ARootAlone", {{{1.5f, -2.25f, 3}, 30, {2, 0.5f, 1}}}, 1},
    {"UnturnedAndUnscaled", {{{0.1f, 0.2f, 0}, 0, {1, 1, 1}}, {{-7.3f, 4.1f, 0.5f}, 0, {1, 1, 1}}}, 3},
    {"TurnedScaledAndMirrored",
     {{{10, 5, 1}, 37.5f, {1.5f, -2, 1}}, {{0.3f, -0.7f, 0}, -90, {0.25f, 3, 2}}, {{1, 1, 1}, -0.0f, {-1, 1, 1}}},
     4},
    {"AScaleOfZero", {{{3, 4, 0}, 12, {0, 2, 1}}, {{0.5f, 0.5f, 0}, 170, {1, 1, 1}}}, 3},
    {"DeeperThanTheWalkKeepsOnTheStack", {{{0.01f, 0.02f, 0}, 3.3f, {1.01f, 0.99f, 1}}, {{-0.03f, 0.01f, 0}, -1.7f, {1, 1, 1}}}, 21},
};

class WorldPlacement : public testing::TestWithParam<ChainCase> {};

// Bit for bit: the placement feeds the physics, whose battles must not change.
TEST_P(WorldPlacement, IsExactlyWhatTheTransformGivesAtEveryLinkOfTheChain) {
    const ChainCase& chainCase = GetParam();
    platform::GameLoop loop;
    std::vector<SceneObject*> chain;
    for (int i = 0; i < chainCase.depth; ++i) {
        SceneObject& object = chain.empty() ? SceneObject::Create("link") : chain.back()->CreateChild("link");
        const Link& link = chainCase.links[static_cast<size_t>(i) % chainCase.links.size()];
        object.GetTransform().SetLocalPosition(link.position);
        object.GetTransform().SetLocalRotation(link.rotation);
        object.GetTransform().SetLocalScale(link.scale);
        chain.push_back(&object);
    }
    for (size_t i = 0; i < chain.size(); ++i) {
        const platform::Transform& transform = chain[i]->GetTransform();
        const platform::WorldPlacement placement = platform::PlacementOf(*chain[i]);
        EXPECT_EQ(placement.position, transform.Position()) << "link " << i;
        EXPECT_EQ(std::signbit(placement.position.x), std::signbit(transform.Position().x)) << "link " << i;
        EXPECT_EQ(placement.rotation, transform.Rotation()) << "link " << i;
        EXPECT_EQ(placement.scale, transform.LossyScale()) << "link " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, WorldPlacement, testing::ValuesIn(kChainCases),
                         [](const testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

}  // namespace world_placement_test
