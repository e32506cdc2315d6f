/*
 * Holds the real source tree to the layer rules and checks the finders themselves on small planted
 * trees. The planted trees mix includes that must be reported with near misses that must not, so
 * an empty result for the real tree carries weight. The allow list is checked both ways: each
 * upward include needs an entry, and each entry needs an include.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layers/include_layers.h"
#include "support/temporary_folder.h"

namespace layers {
namespace {

// A file that cannot be opened gives an empty text and so no allowed edges, and any upward include
// in the tree then fails the test.
std::string AllowListText() {
    std::ifstream in(std::filesystem::path(QARVO_TEST_DIR) / "upward_includes.allow");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(IncludeLayers, EveryUpwardIncludeOfTheTreeIsAllowedAndEveryAllowedEdgeIsUsed) {
    const auto allowed = ParseAllowList(AllowListText());
    EXPECT_LE(allowed.size(), kMostAllowedEdges) << "the allow list grew past its limit";
    const auto upward = FindUpwardIncludes(QARVO_SOURCE_DIR);
    for (const auto& include : upward) {
        EXPECT_TRUE(IsAllowed(include, allowed)) << include.file << " includes " << include.header << ", a higher layer";
    }
    for (const auto& edge : allowed) {
        // Asks IsAllowed with a list of just this edge, so both directions match by the same rule.
        const bool used = std::any_of(upward.begin(), upward.end(),
                                      [&](const UpwardInclude& include) { return IsAllowed(include, {edge}); });
        EXPECT_TRUE(used) << "no include uses the allowed edge " << edge.file << " -> " << edge.header;
    }
}

TEST(IncludeLayers, FindsAPlantedUpwardIncludeAndNothingElse) {
    test_support::TemporaryFolder tree;
    tree.Write("platform/render/canvas.h", "#include \"platform/scene/scene.h\"\n#include \"foundation/singleton.h\"\n");
    // Only the middle line counts: the first uses angle brackets and the last is commented out.
    // The odd spacing in "#  include" must not hide it.
    tree.Write("foundation/time/clock.cpp", "#include <vector>\n  #  include \"app/server_time.h\"\n// #include \"lobby/x.h\"\n");
    tree.Write("data/tables/row.h", "#include \"foundation/time/clock.h\"\n#include \"player/cache.h\"\n");
    // battle, app and cloud are all layer 5, so only the include of the lobby, layer 6, points up.
    tree.Write("battle/core/world.cpp", "#include \"app/game.h\"\n#include \"cloud/sync.h\"\n#include \"lobby/menu.h\"\n");
    tree.Write("apps/qarvo/main.cpp", "#include \"lobby/menu.h\"\n");
    // "tests" is not a layer folder, so this file is not walked.
    tree.Write("tests/any_test.cpp", "#include \"apps/qarvo/main.h\"\n");

    // Sorted by file, as FindUpwardIncludes returns them, not in the order planted.
    const std::vector<UpwardInclude> expected{
        {"battle/core/world.cpp", "lobby/menu.h"},
        {"data/tables/row.h", "player/cache.h"},
        {"foundation/time/clock.cpp", "app/server_time.h"},
        {"platform/render/canvas.h", "foundation/singleton.h"},
    };
    const auto found = FindUpwardIncludes(tree.Path());
    EXPECT_EQ(found, expected);

    const auto allowed = ParseAllowList("# why\ndata/tables/row.h -> player/cache.h   # the rule\n\n");
    const std::vector<bool> allowedness{false, true, false, false};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(IsAllowed(expected[i], allowed), allowedness[i]) << expected[i].file;
}

TEST(IncludeLayers, RefusesAnAllowListLineOfAnotherShapeAWildcardOrAnEdgeWithoutItsReason) {
    // In order: no arrow, an empty left side, an empty right side, a wildcard on either side, no
    // reason, and a reason cut off by a blank line. The first five carry a reason, so its absence
    // cannot be what makes them throw.
    for (const char* text : {"# why\ndata/x.h player/y.h", "# why\n-> player/y.h", "# why\ndata/x.h ->",
                             "# why\ndata/*.h -> player/y.h", "# why\ndata/x.h -> player/?.h", "data/x.h -> player/y.h",
                             "# why\n\ndata/x.h -> player/y.h"}) {
        EXPECT_THROW(ParseAllowList(text), std::runtime_error) << text;
    }
    EXPECT_EQ(ParseAllowList("# why\n# and more\ndata/x.h -> player/y.h\ndata/z.h -> player/y.h\n").size(), 2U);
}

// ADD_FAILURE does not end the test, so every circle is listed in one run.
TEST(IncludeLayers, NoFoldersOfOneLayerIncludeEachOtherRoundACircle) {
    for (const auto& cycle : FindFolderCycles(QARVO_SOURCE_DIR)) {
        std::string shown;
        for (const auto& include : cycle.includes) shown += "\n  " + include;
        ADD_FAILURE() << "these folders include each other round a circle:" << shown;
    }
}

TEST(IncludeLayers, FindsPlantedCirclesBetweenPeerFoldersAndNotAChainOrAnIncludeAcrossLayers) {
    test_support::TemporaryFolder tree;
    // app, battle and cloud close a circle over the next two files. services is reached from app
    // but leads only down to ui, so it must stay out.
    tree.Write("app/game.cpp", "#include \"battle/world.h\"\n#include \"services/shop.h\"\n");
    tree.Write("battle/world.cpp", "#include \"cloud/sync.h\"\n");
    tree.Write("cloud/sync.cpp", "#include \"app/game.h\"\n");
    tree.Write("services/shop.cpp", "#include \"ui/button.h\"\n");
    tree.Write("ui/button.cpp", "#include \"data/row.h\"\n");
    tree.Write("lobby/shell/menu.cpp", "#include \"lobby/screens/shop.h\"\n#include \"lobby/shell/top.h\"\n");
    tree.Write("lobby/screens/shop.cpp", "#include \"lobby/shell/menu.h\"\n#include \"app/game.h\"\n");
    // characters includes shell but no folder includes characters, so it hangs on the lobby's
    // circle without being part of it.
    tree.Write("lobby/characters/hero.cpp", "#include \"lobby/shell/menu.h\"\n");

    const auto cycles = FindFolderCycles(tree.Path());
    // Stops here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(cycles.size(), 2U);
    EXPECT_EQ(cycles[0].folders, (std::vector<std::string>{"app", "battle", "cloud"}));
    // The include of services/shop.h is missing here because one of its ends lies outside the
    // circle.
    EXPECT_EQ(cycles[0].includes, (std::vector<std::string>{"app/game.cpp -> battle/world.h", "battle/world.cpp -> cloud/sync.h",
                                                            "cloud/sync.cpp -> app/game.h"}));
    EXPECT_EQ(cycles[1].folders, (std::vector<std::string>{"lobby/screens", "lobby/shell"}));
    EXPECT_EQ(PeerFolderOf("ui/button.cpp"), "");
    EXPECT_EQ(PeerFolderOf("lobby/characters/hero.cpp"), "lobby/characters");
}

}  // namespace
}  // namespace layers
