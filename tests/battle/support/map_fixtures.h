#pragma once

#include <string>

#include "data/battle_records/maps/map_data.h"

// Small maps of ten tiles one unit apart: a loop around a 4 x 1 rectangle and a straight line walked
// back and forth. The spawn points lie on tiles 0, 2, 5 and 7.
namespace MapFixtures {

inline MapData Looping() {
    MapData map;
    map.Id = "map_loop";
    map.TileMoveType = MapTileMoveType::Normal;
    map.Tiles = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}};
    map.SpawnPoses = {map.Tiles[0], map.Tiles[2], map.Tiles[5], map.Tiles[7]};
    map.BGMKey = "bgm_loop";
    return map;
}

inline MapData BackAndForth() {
    MapData map;
    map.Id = "map_line";
    map.TileMoveType = MapTileMoveType::Reverse;
    for (int i = 0; i < 10; ++i) map.Tiles.push_back({static_cast<float>(i), 0, 0});
    map.SpawnPoses = {map.Tiles[0], map.Tiles[2], map.Tiles[5], map.Tiles[7]};
    return map;
}

}  // namespace MapFixtures
