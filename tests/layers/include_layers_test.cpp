#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "layers/include_layers.h"
#include "support/temporary_folder.h"

namespace layers {
namespace {

std::string AllowListText() {
    std::ifstream in(std::filesystem::path(QARVO_TEST_DIR) / "upward_includes.allow");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(IncludeLayers, EveryUpwardIncludeOfTheTreeIsAllowedAndEveryAllowedEdgeIsUsed) {
    const auto allowed = ParseAllowList(AllowListText());
    const auto upward = FindUpwardIncludes(QARVO_SOURCE_DIR);
    for (const auto& include : upward) {
        EXPECT_TRUE(IsAllowed(include, allowed)) << include.file << " includes " << include.header << ", a higher layer";
    }
    for (const auto& edge : allowed) {
        const bool used = std::any_of(upward.begin(), upward.end(),
                                      [&](const UpwardInclude& include) { return IsAllowed(include, {edge}); });
        EXPECT_TRUE(used) << "no include uses the allowed edge " << edge.file << " -> " << edge.header;
    }
}

TEST(IncludeLayers, FindsAPlantedUpwardIncludeAndNothingElse) {
    test_support::TemporaryFolder tree;
    tree.Write("platform/render/canvas.h", "#include \"platform/scene/scene.h\"\n#include \"foundation/singleton.h\"\n");
    tree.Write("foundation/time/clock.cpp", "#include <vector>\n  #  include \"app/server_time.h\"\n// #include \"lobby/x.h\"\n");
    tree.Write("data/tables/row.h", "#include \"foundation/time/clock.h\"\n#include \"player/cache.h\"\n");
    tree.Write("battle/core/world.cpp", "#include \"app/game.h\"\n#include \"cloud/sync.h\"\n#include \"lobby/menu.h\"\n");
    tree.Write("apps/qarvo/main.cpp", "#include \"lobby/menu.h\"\n");
    tree.Write("tests/any_test.cpp", "#include \"apps/qarvo/main.h\"\n");

    const std::vector<UpwardInclude> expected{
        {"battle/core/world.cpp", "lobby/menu.h"},
        {"data/tables/row.h", "player/cache.h"},
        {"foundation/time/clock.cpp", "app/server_time.h"},
        {"platform/render/canvas.h", "foundation/singleton.h"},
    };
    const auto found = FindUpwardIncludes(tree.Path());
    EXPECT_EQ(found, expected);

    const auto allowed = ParseAllowList("# why\ndata/*/*.h -> player/*   # the rule\n\n");
    const std::vector<bool> allowedness{false, true, false, false};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(IsAllowed(expected[i], allowed), allowedness[i]) << expected[i].file;
}

TEST(IncludeLayers, RefusesAnAllowListLineOfAnotherShape) {
    for (const char* line : {"data/x.h player/y.h", "-> player/y.h", "data/x.h ->"}) {
        EXPECT_THROW(ParseAllowList(line), std::runtime_error) << line;
    }
}

}  // namespace
}  // namespace layers
