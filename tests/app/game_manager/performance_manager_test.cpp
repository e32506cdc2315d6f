/*
 * Checks how memory in megabytes maps to the performance tiers allowed, and that a manager added
 * to a scene object becomes the global instance. The parameterised cases call the static mapping
 * directly, while the scene test needs a live game loop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/performance_manager.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

struct MemoryCase {
    int32_t megabytes;
    std::vector<PerformanceType> tiers;
};

// Makes a failing case read as, say, 2047 MB instead of gtest's raw byte dump.
void PrintTo(const MemoryCase& c, std::ostream* out) { *out << c.megabytes << " MB"; }

class PerformanceTiers : public testing::TestWithParam<MemoryCase> {};

TEST_P(PerformanceTiers, MemoryDecidesTheTiersAllowed) {
    EXPECT_EQ(PerformanceManager::EnableTypesFor(GetParam().megabytes), GetParam().tiers);
}

// The cases sit on both sides of an edge: 2047 still gives Low alone, 2048 adds Medium, and 4096
// adds High. The comparison covers order too, lowest tier first.
INSTANTIATE_TEST_SUITE_P(
    Memory, PerformanceTiers,
    testing::Values(MemoryCase{1536, {PerformanceType::Low}}, MemoryCase{2047, {PerformanceType::Low}},
                    MemoryCase{2048, {PerformanceType::Low, PerformanceType::Medium}},
                    MemoryCase{3072, {PerformanceType::Low, PerformanceType::Medium}},
                    MemoryCase{4096, {PerformanceType::Low, PerformanceType::Medium, PerformanceType::High}}));

TEST(PerformanceManager, TheManagerInTheSceneIsTheInstanceWithTheDevicesTiers) {
    platform::GameLoop loop;
    EXPECT_EQ(PerformanceManager::Instance(), nullptr);
    auto& manager = platform::SceneObject::Create("Performance").AddComponent<PerformanceManager>();
    EXPECT_EQ(PerformanceManager::Instance(), &manager);
    // Stops the test here if the list is empty, since front() needs an element.
    ASSERT_FALSE(manager.EnableTypes().empty());
    EXPECT_EQ(manager.EnableTypes().front(), PerformanceType::Low);
}

}  // namespace
