#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/support/map_fixtures.h"
#include "battle/support/walker_fixture.h"
#include "support/golden_log.h"

namespace {

// One line per fixed step and walker: position, facing, tiles, direction of travel and laps.
std::string Line(int step, const char* who, const MoveComponent& move) {
    char line[160];
    const Vector2 p = move.Position();
    std::snprintf(line, sizeof line, "%03d %s x=%.4f y=%.4f look=%d cur=%d next=%d rev=%d laps=%d end=%d\n", step, who, p.x, p.y,
                  move.LookDirection(), move.CurTileIdx, move.NextTileIdx, move.IsReverse ? 1 : 0, move.RaceCount, move.EndMove ? 1 : 0);
    return line;
}

// Whether some line of the walker holds `text`.
bool WalkerLogs(const std::string& log, const std::string& who, const std::string& text) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" " + who + " ") != std::string::npos && line.find(text) != std::string::npos) return true;
    }
    return false;
}

class PathWalkGolden : public WalkerWorldTest {
protected:
    std::string Walk(const MapData& map, int steps) {
        cache->MapSystem()->SetData(&map);
        MoveComponent& c = SpawnCharacter(character, 0);
        MoveComponent& m = SpawnMonster(monster, 2, 5, true);
        std::string log;
        for (int step = 1; step <= steps; ++step) {
            FixedStep();
            log += Line(step, "character", c);
            log += Line(step, "monster", m);
        }
        return log;
    }

    CharacterEntity character;
    MonsterEntity monster;
};

// Speed 3 and 2 at 0.02 s a step: one tile takes 17 and 25 steps; 10 tiles make a lap of the loop.
TEST_F(PathWalkGolden, OnALoopBothWalkersGoRoundAndCountTheirLaps) {
    const MapData map = MapFixtures::Looping();
    const std::string log = Walk(map, 260);
    // The character ends its walk on its first lap (EndRaceCount 1); the monster needs two.
    EXPECT_TRUE(WalkerLogs(log, "character", "cur=0 next=1 rev=0 laps=1 end=1"));
    EXPECT_TRUE(WalkerLogs(log, "monster", "cur=5 next=4 rev=1 laps=1 end=0"));
    test_support::ExpectGoldenLog(log, std::filesystem::path(QARVO_TEST_DIR) / "golden" / "walk_loop.txt");
}

// The monster starts backwards on tile 5 and turns at tile 0; the character turns at tile 9.
TEST_F(PathWalkGolden, OnABackAndForthMapBothWalkersTurnAtTheEnds) {
    const MapData map = MapFixtures::BackAndForth();
    const std::string log = Walk(map, 260);
    EXPECT_TRUE(WalkerLogs(log, "monster", "cur=0 next=1 rev=0"));
    EXPECT_TRUE(WalkerLogs(log, "character", "cur=9 next=8 rev=1"));
    EXPECT_FALSE(WalkerLogs(log, "character", "x=9.1")) << "never past the end";
    test_support::ExpectGoldenLog(log, std::filesystem::path(QARVO_TEST_DIR) / "golden" / "walk_back_and_forth.txt");
}

}  // namespace
