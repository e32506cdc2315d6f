/*
 * Keeps the tile path of the loaded map and does index arithmetic on it. SetData checks the
 * record, CreateTile copies its tiles and finds the tile of each spawn point, and the queries then
 * read those tables. Looping maps wrap with a modulo, while back-and-forth maps clamp a jump at an
 * end or walk it tile by tile. SetData has to come first, because the modulo needs a non-empty
 * path.
 */
#include "battle/core/systems/map_system.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/maps/map_data.h"

namespace QARVO::Play::GSystem {
namespace {

float Length(platform::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

void MapSystem::SetData(const ::MapData* mapData) {
    if (mapData == nullptr) throw std::invalid_argument("no map record was given");
    // Checked before _mapData is assigned, so a refused record leaves the earlier map in place.
    // GetNearTileIndex and GetTileDist both read a second tile, hence the minimum of two.
    if (mapData->Tiles.size() < 2 || mapData->SpawnPoses.size() < ::MapData::kSpawnPositions) {
        throw std::invalid_argument("map " + mapData->Id.value_or("") + " needs at least two tiles and four spawn positions");
    }
    _mapData = mapData;
    CreateTile();
    PlayBGM(mapData->BGMKey);
}

void MapSystem::PlayBGM(const std::string& bgmKey) const {
    if (_bgmPlayer) _bgmPlayer(bgmKey);
}

void MapSystem::CreateMapPrefab(const std::string& mapKey, const std::string& mapObjectKey, platform::Color mapColor,
                                const std::string& effectKey) const {
    if (_mapPrefabBuilder) _mapPrefabBuilder(mapKey, mapObjectKey, mapColor, effectKey);
}

void MapSystem::CreateTile() {
    _tiles = _mapData->Tiles;
    _spawnPoses = _mapData->SpawnPoses;
    // Cleared so that loading a second map does not append to the old indices. The tiles are
    // copied before this because GetNearTileIndex measures against _tiles.
    _spawnTileIndex.clear();
    for (size_t type = 0; type < ::MapData::kSpawnPositions; ++type) _spawnTileIndex.push_back(GetNearTileIndex(_spawnPoses[type]));
}

platform::Vector3 MapSystem::GetSpawnPos(SpawnPosType spawnPosType, int32_t& tileIdx) const {
    const auto type = static_cast<size_t>(spawnPosType);
    tileIdx = type < _spawnTileIndex.size() ? _spawnTileIndex[type] : 0;
    return _spawnPoses.at(type);
}

platform::Vector3 MapSystem::GetPos(int32_t index) const {
    if (index < 0 || index > LastIndex()) throw std::out_of_range("tile " + std::to_string(index) + " is not on the path");
    return _tiles[static_cast<size_t>(index)];
}

platform::Vector3 MapSystem::GetDirection(int32_t curIdx, int32_t nextIdx) const { return GetPos(curIdx) - GetPos(nextIdx); }

platform::Vector3 MapSystem::GetDirection(platform::Vector3 curPos, int32_t curIdx, int32_t nextIdx) const {
    const platform::Vector3 tile = GetPos(curIdx);
    if (Length(tile - curPos) > 0.1f) return tile - curPos;
    return GetDirection(curIdx, nextIdx);
}

platform::Vector3 MapSystem::GetRandomTilePos() {
    const int32_t index = Group().RandomStream(BattleRandomStream::RandomTile).Next(static_cast<int32_t>(_tiles.size()));
    return GetPos(index);
}

int32_t MapSystem::GetNextTileIdx(int32_t index) const { return (index + 1) % static_cast<int32_t>(_tiles.size()); }

int32_t MapSystem::GetNextReverseTileIdx(int32_t index, bool isReverse) const {
    const int32_t previous = index - 1;
    if (previous < 0) return isReverse ? LastIndex() : 0;
    return previous;
}

int32_t MapSystem::GetNextTileIdx(int32_t index, int32_t offset, bool isReverse, bool isFullReverse) const {
    if (!isReverseMap()) {
        // An offset of 0 means one tile. With 5 tiles, index 3 and offset 2 give (3 + 2 + 1) % 5 =
        // 1.
        if (!isReverse) return (index + offset + 1) % static_cast<int32_t>(_tiles.size());
        return GetNextReverseTileIdx(index, true);
    }
    if (isFullReverse) return GetNextTileIdxByFullReverse(index, offset + 1, isReverse);
    return GetNextTileIdxByReverse(index, offset, isReverse);
}

// Clamps instead of turning mid-jump: with 5 tiles, index 3 and offset 2 going forward give min(6,
// 4) = 4.
int32_t MapSystem::GetNextTileIdxByReverse(int32_t index, int32_t offset, bool isReverse) const {
    if (isReverse) {
        if (index == 0) return 1;
        return std::max(index - offset - 1, 0);
    }
    if (index == LastIndex()) return LastIndex() - 1;
    return std::min(index + offset + 1, LastIndex());
}

// Carries the remaining steps past an end: with 5 tiles, 3 steps forward from index 3 visit 4,
// turn, then 3 and 2. The direction flips on a by-value copy, so the caller is not told of the
// turn.
int32_t MapSystem::GetNextTileIdxByFullReverse(int32_t index, int32_t steps, bool isReverse) const {
    const int32_t count = static_cast<int32_t>(_tiles.size());
    int32_t step = 0;
    do {
        index = isReverse ? (index == 0 ? LastIndex() : index - 1) : (index + 1) % count;
        if (ChangeReverse(index)) isReverse = !isReverse;
        ++step;
    } while (step < steps);
    return index;
}

bool MapSystem::ChangeReverse(int32_t index) const { return isReverseMap() && (index == 0 || index == LastIndex()); }

bool MapSystem::isReverseMap() const { return _mapData != nullptr && _mapData->TileMoveType == MapTileMoveType::Reverse; }

bool MapSystem::IsLastTile(int32_t curIdx) const { return isReverseMap() && curIdx == LastIndex(); }

float MapSystem::GetDistance(platform::Vector3 pos, int32_t idx) const { return Length(GetPos(idx) - pos); }

float MapSystem::GetTileDist() const { return Length(GetPos(0) - GetPos(1)); }

// Replays the walk one tile at a time, flipping the direction on arrival at an end. With 5 tiles,
// going forward from 3 to 2 passes 4, 3 and 2, so the result is 3.
int32_t MapSystem::GetTileDistanceByReverseMap(int32_t startTile, int32_t targetTile, bool isReverse) const {
    constexpr int32_t kMaxSteps = 100;
    int32_t tile = startTile;
    int32_t steps = 0;
    while (tile != targetTile && steps < kMaxSteps) {
        tile = GetNextTileIdx(tile, 0, isReverse, false);
        if (ChangeReverse(tile)) isReverse = !isReverse;
        ++steps;
    }
    return steps;
}

int32_t MapSystem::GetNearTileIndex(platform::Vector3 pos) const {
    std::vector<int32_t> order(_tiles.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<float> distances(_tiles.size());
    for (size_t i = 0; i < _tiles.size(); ++i) distances[i] = Length(_tiles[i] - pos);
    // Only the two closest tiles matter. Equal distances go to the lower index, so the choice does
    // not depend on how the sort orders ties.
    std::partial_sort(order.begin(), order.begin() + std::min<size_t>(2, order.size()), order.end(), [&](int32_t a, int32_t b) {
        return distances[a] < distances[b] || (distances[a] == distances[b] && a < b);
    });
    const int32_t nearest = order.at(0);
    const int32_t second = order.at(1);
    // A point on a tile has to be settled before the pair is compared: standing on tile 2 with
    // tile 1 second, the minimum below would give 1.
    if (distances[nearest] <= 0.01f) return nearest;
    if (distances[second] <= 0.01f) return second;
    // Between the last tile and tile 0 the minimum would pick 0, although the last tile is the one
    // just passed. Between tiles 1 and 2 the minimum is right and gives 1.
    if ((nearest == LastIndex() && second == 0) || (second == LastIndex() && nearest == 0)) return LastIndex();
    return std::min(nearest, second);
}

}  // namespace QARVO::Play::GSystem
