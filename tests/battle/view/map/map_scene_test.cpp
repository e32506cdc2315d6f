/*
 * Builds battle maps through MapSceneBuilder and inspects the objects it leaves under its map
 * root. One test runs every map named in the shipped wave table, one feeds small in-memory
 * templates to reach the failing and replacing paths, and one compares a rendered map with a
 * stored picture. A build is started with BuildAsync and checked at once, without running a frame
 * in between, so it has to complete within the call. The fixture registers the effect component
 * types before a template is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "battle/view/effect/effect_component_types.h"
#include "battle/view/effects/effect_fixture.h"
#include "battle/view/manager/effect_template_source.h"
#include "battle/view/map/map_env_controller.h"
#include "battle/view/map/map_scene_builder.h"
#include "platform/anim/particle_emitter.h"
#include "platform/assets/content_root.h"
#include "platform/render/render_target.h"
#include "platform/render/world_view.h"
#include "platform/scene/game_loop.h"
#include "support/golden_image.h"

namespace {

using QARVO::Asset::LabelType;
using QARVO::Play::View::MapEnvController;
using QARVO::Play::View::MapSceneBuilder;

// The channels differ from one another and from 1, so a check of a single channel fails on an
// untinted white ground.
const platform::Color kDusk{0.8F, 0.7F, 0.9F, 1};

// The map keys and map effect keys the shipped wave tables name, paired in the order they appear.
std::set<std::pair<std::string, std::string>> ShippedMaps() {
    std::ifstream in(platform::ContentRoot() / "data" / "WaveInfo.asset");
    const auto waves = nlohmann::json::parse(in);
    std::set<std::pair<std::string, std::string>> maps;
    for (const auto& row : waves.at("Datas")) {
        // The set drops repeated pairs, so a map used by many waves is built once per effect key.
        // Rows without a map key are skipped, and a missing effect key becomes an empty string.
        if (row.is_object() && row.contains("MapKey")) maps.emplace(row.at("MapKey"), row.value("MapEffectKey", ""));
    }
    return maps;
}

// Completion is tested first, so Result is not asked of an unfinished task. A build that completed
// with false and one still running both count as not completed here.
bool Completed(platform::Task<bool>& build) { return build.IsCompleted() && build.Result(); }

class MapSceneTest : public ::testing::Test {
protected:
    MapSceneTest() { QARVO::Play::Effect::RegisterEffectComponentTypes(); }

    // Returns null unless the root has exactly one child, so a map left over from an earlier build
    // shows up as a failure and not as a wrong environment.
    static MapEnvController* Environment(const MapSceneBuilder& builder) {
        platform::SceneObject* root = builder.MapRoot();
        if (root == nullptr || root->ChildCount() != 1) return nullptr;
        return root->Child(0)->GetComponent<MapEnvController>();
    }

    platform::GameLoop loop;
};

TEST_F(MapSceneTest, EveryShippedMapBuildsWithItsGroundAndAmbience) {
    const auto maps = ShippedMaps();
    ASSERT_FALSE(maps.empty());
    for (const auto& [mapKey, effectKey] : maps) {
        auto builder = std::make_shared<MapSceneBuilder>(std::make_shared<QARVO::Play::Manager::ContentEffectTemplateSource>());
        auto build = builder->BuildAsync(mapKey, "", kDusk, effectKey);
        ASSERT_TRUE(Completed(build)) << mapKey;
        MapEnvController* environment = Environment(*builder);
        ASSERT_NE(environment, nullptr) << mapKey;
        ASSERT_NE(environment->MapBg(), nullptr) << mapKey;
        EXPECT_NE(environment->MapBg()->Sprite(), nullptr) << mapKey << ": the ground is drawn";
        EXPECT_EQ(environment->MapBg()->GetColor().r, kDusk.r) << mapKey;
        ASSERT_EQ(environment->EffectRoot()->ChildCount(), 1U) << effectKey;
        // The emitter is expected one level below the effect's own root object, hence the two
        // Child(0) steps.
        auto* particles = environment->EffectRoot()->Child(0)->Child(0)->GetComponent<platform::ParticleEmitter>();
        ASSERT_NE(particles, nullptr) << effectKey;
        EXPECT_TRUE(particles->IsEmitting()) << effectKey;
        // Every pass makes a new builder, so its map is removed here to keep the maps from piling
        // up in the scene.
        platform::Destroy(builder->MapRoot());
    }
}

// A build that fails keeps what it made so far; an empty effect still tints; a new build replaces the old.
TEST_F(MapSceneTest, BuildStepsFailAndReplaceAsTheirTemplatesAllow) {
    auto source = std::make_shared<effect_test::MemoryTemplateSource>();
    // The extra pair of braces makes "components" an array with one object in it.
    const nlohmann::json ground = {{"name", "Ground"}, {"components", {{{"type", "SpriteRenderer"}}}}};
    // The controller's two fields name the child nodes "Ground" and "Ambience" of the same
    // template.
    source->Add(LabelType::map, "plain",
                {{"name", "plain"},
                 {"components", {{{"type", "MapEnvController"}, {"_mapBg", "Ground"}, {"_effectRoot", "Ambience"}}}},
                 {"children", {ground, {{"name", "Ambience"}}}}});
    source->Add(LabelType::map, "bare", {{"name", "bare"}, {"children", {ground}}});
    // Object layers are stored under the "Map_Object/" prefix, while BuildAsync is given the bare
    // name "rocks".
    source->Add(LabelType::map, "Map_Object/rocks", {{"name", "rocks"}});
    auto builder = std::make_shared<MapSceneBuilder>(source);

    auto missing = builder->BuildAsync("nowhere", "", kDusk, "");
    EXPECT_FALSE(Completed(missing));
    EXPECT_EQ(builder->MapRoot()->ChildCount(), 0U) << "nothing is made without the map";

    // The missing controller is noticed after the object layer is made, which is why two children
    // remain under the map.
    auto bare = builder->BuildAsync("bare", "rocks", kDusk, "");
    EXPECT_FALSE(Completed(bare)) << "a map without its controller ends the build";
    ASSERT_EQ(builder->MapRoot()->ChildCount(), 1U);
    EXPECT_EQ(builder->MapRoot()->Child(0)->ChildCount(), 2U) << "the map and its object layer stay";

    auto noLayer = builder->BuildAsync("plain", "boulders", kDusk, "");
    EXPECT_FALSE(Completed(noLayer)) << "a named object layer that does not load ends the build";

    loop.RunFrames(1, 0.02);
    // The effect key has no template, yet the build succeeds. A missing effect is tolerated,
    // unlike a missing map or a missing named object layer.
    auto plain = builder->BuildAsync("plain", "", kDusk, "no-such-effect");
    ASSERT_TRUE(Completed(plain));
    // Environment accepts a single child under the root, so what the "bare" build and the failed
    // "plain" build left has to be gone by now.
    loop.RunFrames(1, 0.02);
    MapEnvController* environment = Environment(*builder);
    ASSERT_NE(environment, nullptr) << "the earlier builds' objects were replaced";
    EXPECT_EQ(environment->MapBg()->GetColor().g, kDusk.g) << "the colour is set without an effect";
    EXPECT_EQ(environment->EffectRoot()->ChildCount(), 0U);
}

TEST_F(MapSceneTest, TheMeadowMapDrawsItsGroundPathAndMotes) {
    auto builder = std::make_shared<MapSceneBuilder>(std::make_shared<QARVO::Play::Manager::ContentEffectTemplateSource>());
    auto build = builder->BuildAsync("map_meadow", "", platform::Color::White(), "mapfx_meadow");
    ASSERT_TRUE(Completed(build));
    // 90 steps of 1/30 s give the emitter three seconds to fill the air with motes. The picture
    // depends on this time as well as on the target's size and the clear colour.
    loop.RunFrames(90, 1.0 / 30);

    auto target = platform::RenderTarget::CreateOffscreen({240, 360});
    ASSERT_NE(target, nullptr);
    target->BeginFrame();
    target->Clear(platform::Color::FromBytes(20, 20, 28));
    platform::DrawWorld(*target, loop.GetSceneManager(), {{0, 0}, 24});
    test_support::GoldenImage::Expect(*target, std::filesystem::path(QARVO_TEST_DIR) / "golden" / "meadow_map.png");
}

}  // namespace
