/*
 * Checks tile stepping, distances, spawn points and map validation on two ten-tile maps. On the
 * loop tile 0 follows tile 9; on the line a walker turns round at 0 and at 9. The fixture loads
 * one MapSystem with each, and most tests only query them. The tests for music and for broken maps
 * call SetData again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/core/systems/map_system.h"
#include "battle/support/map_fixtures.h"

namespace {

using QARVO::Play::GSystem::MapSystem;

class MapSystemTest : public ::testing::Test {
protected:
    // All members are built before this body runs, so the maps declared below are ready when their
    // addresses are taken.
    MapSystemTest() {
        loop.SetData(&loopData);
        line.SetData(&lineData);
    }
    // The maps stand before the systems so that they are destroyed after them: a system keeps the
    // address it was given, as MapData() shows.
    MapData loopData = MapFixtures::Looping();
    MapData lineData = MapFixtures::BackAndForth();
    MapSystem loop;
    MapSystem line;
};

struct StepCase {
    const char* name;
    bool backAndForth;
    std::function<int32_t(const MapSystem&)> step;
    int32_t expected;
};

TEST_F(MapSystemTest, NextTilesFollowTheMapKind) {
    const std::vector<StepCase> cases = {
        {"loop: after the last comes 0", false, [](const MapSystem& m) { return m.GetNextTileIdx(9); }, 0},
        {"loop: offset jumps ahead and wraps", false, [](const MapSystem& m) { return m.GetNextTileIdx(8, 3, false, false); }, 2},
        {"loop: reverse goes one back and wraps", false, [](const MapSystem& m) { return m.GetNextTileIdx(0, 3, true, false); }, 9},
        {"loop: reverse step without wrap stays at 0", false, [](const MapSystem& m) { return m.GetNextReverseTileIdx(0, false); }, 0},
        {"line: turns back at the last tile", true, [](const MapSystem& m) { return m.GetNextTileIdxByReverse(9, 0, false); }, 8},
        {"line: turns back at tile 0", true, [](const MapSystem& m) { return m.GetNextTileIdxByReverse(0, 0, true); }, 1},
        {"line: a jump stops at the last tile", true, [](const MapSystem& m) { return m.GetNextTileIdxByReverse(7, 5, false); }, 9},
        {"line: a jump back stops at 0", true, [](const MapSystem& m) { return m.GetNextTileIdxByReverse(3, 5, true); }, 0},
        {"line: full reverse walks 9, 8, 7", true, [](const MapSystem& m) { return m.GetNextTileIdx(8, 2, false, true); }, 7},
        {"line: general step without full reverse jumps", true, [](const MapSystem& m) { return m.GetNextTileIdx(2, 1, false, false); }, 4},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(c.step(c.backAndForth ? line : loop), c.expected) << c.name;
    }
}

TEST_F(MapSystemTest, OnlyTheEndsOfABackAndForthMapTurnWalkers) {
    // A loop has no end, so no tile of it turns a walker. On the line tile 0 turns walkers too,
    // but only 9 is the last tile.
    for (int32_t tile = 0; tile < 10; ++tile) {
        EXPECT_FALSE(loop.ChangeReverse(tile));
        EXPECT_FALSE(loop.IsLastTile(tile));
        EXPECT_EQ(line.ChangeReverse(tile), tile == 0 || tile == 9) << tile;
        EXPECT_EQ(line.IsLastTile(tile), tile == 9) << tile;
    }
    EXPECT_FALSE(loop.isReverseMap());
    EXPECT_TRUE(line.isReverseMap());
}

TEST_F(MapSystemTest, APointLiesOnTheTileItHasJustPassed) {
    struct Case {
        platform::Vector3 point;
        int32_t tile;
    };
    // Tile 5 lies at (4, 1) and the path goes on toward smaller x, so (3.5, 1) has passed 5 but
    // not yet 6. The point (0, 0.5) is on the closing stretch from 9 to 0 and belongs to 9.
    const std::vector<Case> cases = {
        {{4, 0, 0}, 4}, {{4.005f, 0, 0}, 4}, {{4, 0.5f, 0}, 4}, {{1.4f, 0, 0}, 1}, {{0, 0.5f, 0}, 9}, {{0, 0.9f, 0}, 9}, {{3.5f, 1, 0}, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(loop.GetNearTileIndex(c.point), c.tile) << c.point.x << "," << c.point.y;
}

TEST_F(MapSystemTest, ADirectionUsesThePositionOnlyWhenItIsOffTheTile) {
    // A point 0.05 from tile 1 counts as on it, so the result is tile 1 minus tile 2, or -1 in x.
    // At (1.2, 0.1) the position takes over: tile 1 minus the point gives (-0.2, -0.1), which is
    // not scaled to length one.
    EXPECT_EQ(loop.GetDirection({1.05f, 0, 0}, 1, 2), (platform::Vector3{-1, 0, 0}));
    const platform::Vector3 off = loop.GetDirection({1.2f, 0.1f, 0}, 1, 2);
    EXPECT_FLOAT_EQ(off.x, -0.2f);
    EXPECT_FLOAT_EQ(off.y, -0.1f);
}

TEST_F(MapSystemTest, StepCountsTurnAtTheEndsAndGiveUpAtAHundred) {
    // The loop goes 9, 0, 1, 2, which is 4 steps. The line goes 8, 9, 8, 7, 6, 5, which is 6. Tile
    // 42 does not exist, so the count stops at the cap of 100 instead of running on.
    EXPECT_EQ(loop.GetTileDistanceByReverseMap(8, 2, false), 4);
    EXPECT_EQ(line.GetTileDistanceByReverseMap(7, 5, false), 6);
    EXPECT_EQ(line.GetTileDistanceByReverseMap(2, 42, false), 100);
    EXPECT_FLOAT_EQ(loop.GetTileDist(), 1);
    EXPECT_FLOAT_EQ(loop.GetDistance({4, 4, 0}, 4), 4);
}

TEST_F(MapSystemTest, SpawnPointsKnowTheirNearestTileAndTheMusicIsPlayed) {
    int32_t tile = -1;
    EXPECT_EQ(loop.GetSpawnPos(SpawnPosType::TwoQuarter, tile), (platform::Vector3{4, 1, 0}));
    EXPECT_EQ(tile, 5);
    loop.GetSpawnPos(SpawnPosType::ThreeQuarter, tile);
    EXPECT_EQ(tile, 7);
    std::vector<std::string> played;
    // The fixture loaded the map before a player was set, so it is loaded once more and only this
    // second load is heard.
    loop.SetBgmPlayer([&](const std::string& key) { played.push_back(key); });
    loop.SetData(&loopData);
    EXPECT_EQ(played, (std::vector<std::string>{"bgm_loop"}));
}

TEST_F(MapSystemTest, ABrokenMapIsRefusedAndTheCurrentOneStays) {
    MapData twoSpawns = MapFixtures::Looping();
    twoSpawns.SpawnPoses.resize(2);
    MapData oneTile = MapFixtures::Looping();
    oneTile.Tiles.resize(1);
    EXPECT_THROW(loop.SetData(&twoSpawns), std::invalid_argument);
    EXPECT_THROW(loop.SetData(&oneTile), std::invalid_argument);
    EXPECT_THROW(loop.SetData(nullptr), std::invalid_argument);
    // Each refusal must come before anything is replaced: the old map and its ten tiles are still
    // in use.
    EXPECT_EQ(loop.MapData(), &loopData);
    EXPECT_EQ(loop.Tiles().size(), 10u);
    EXPECT_THROW(loop.GetPos(10), std::out_of_range);
}

}  // namespace
