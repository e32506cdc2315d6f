#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/core/world/base_system.h"
#include "data/battle_records/maps/map_types.h"
#include "platform/render/color.h"
#include "platform/scene/vector3.h"

class MapData;

namespace QARVO::Play::GSystem {

// Holds the path of the running battle, an ordered list of tiles that actors walk, and answers every
// question about it: where a tile is, which tile comes next either way, which tile a point lies on,
// how far apart two tiles are along the path, and where the four spawn points are.
//
// A looping map goes on at tile 0 after the last tile; on a back-and-forth map walkers turn at
// tile 0 and at the last tile. Directions are 3D, pointing backwards along the walk.
//
// Lifetime: the map record belongs to the design data store and must outlive the world.
class MapSystem : public BaseSystem {
public:
    using BgmPlayer = std::function<void(const std::string& bgmKey)>;
    using MapPrefabBuilder = std::function<void(const std::string& mapKey, const std::string& mapObjectKey,
                                                platform::Color mapColor, const std::string& effectKey)>;

    // Declared with the map; no rule reads it.
    static constexpr int32_t LOOP_COUNT = 2;

    const ::MapData* MapData() const { return _mapData; }
    // Tile positions by index.
    const std::vector<platform::Vector3>& Tiles() const { return _tiles; }
    const std::vector<platform::Vector3>& SpawnPoses() const { return _spawnPoses; }

    // Keeps the record, rebuilds the tile tables and plays the map's music. A record with fewer than
    // two tiles or four spawn positions is refused with std::invalid_argument and changes nothing.
    void SetData(const ::MapData* mapData);
    // The music goes to the presentation's effect manager; without one it is not played.
    void SetBgmPlayer(BgmPlayer player) { _bgmPlayer = std::move(player); }
    bool HasBgmPlayer() const { return static_cast<bool>(_bgmPlayer); }
    void PlayBGM(const std::string& bgmKey) const;
    // The map's scene objects are the presentation's (IBattlePresentation::BuildMap); without a builder
    // a battle has none.
    void SetMapPrefabBuilder(MapPrefabBuilder builder) { _mapPrefabBuilder = std::move(builder); }
    bool HasMapPrefabBuilder() const { return static_cast<bool>(_mapPrefabBuilder); }
    // Starts building the map's scene objects and returns at once.
    void CreateMapPrefab(const std::string& mapKey, const std::string& mapObjectKey, platform::Color mapColor,
                         const std::string& effectKey) const;

    // The spawn position of the type, and its nearest tile in `tileIdx` (0 for a type without one).
    platform::Vector3 GetSpawnPos(SpawnPosType spawnPosType, int32_t& tileIdx) const;
    // Throws std::out_of_range for an index outside the path.
    platform::Vector3 GetPos(int32_t index) const;
    platform::Vector3 GetDirection(int32_t curIdx, int32_t nextIdx) const;
    // From the position to tile curIdx while it is farther than 0.1 from it, else tile to tile.
    platform::Vector3 GetDirection(platform::Vector3 curPos, int32_t curIdx, int32_t nextIdx) const;
    // A tile drawn from the world's random-tile stream, never from its own seeded source.
    platform::Vector3 GetRandomTilePos();

    int32_t GetNextTileIdx(int32_t index) const;
    // index - 1; below 0 it wraps to the last index when `isReverse`, else stays at 0.
    int32_t GetNextReverseTileIdx(int32_t index, bool isReverse) const;
    int32_t GetNextTileIdx(int32_t index, int32_t offset, bool isReverse, bool isFullReverse) const;
    // One jump of offset + 1 tiles, turning only at the ends.
    int32_t GetNextTileIdxByReverse(int32_t index, int32_t offset, bool isReverse) const;
    // `steps` single steps (at least one), turning at each end.
    int32_t GetNextTileIdxByFullReverse(int32_t index, int32_t steps, bool isReverse) const;
    bool ChangeReverse(int32_t index) const;
    bool isReverseMap() const;
    bool IsLastTile(int32_t curIdx) const;

    float GetDistance(platform::Vector3 pos, int32_t idx) const;
    float GetTileDist() const;
    // Single steps from start to target, turning at the ends; 100 when the target is never reached.
    int32_t GetTileDistanceByReverseMap(int32_t startTile, int32_t targetTile, bool isReverse) const;
    // The tile the point lies on, or the one it has just passed.
    int32_t GetNearTileIndex(platform::Vector3 pos) const;

private:
    void CreateTile();
    int32_t LastIndex() const { return static_cast<int32_t>(_tiles.size()) - 1; }

    std::vector<platform::Vector3> _tiles;
    std::vector<platform::Vector3> _spawnPoses;
    // Indexed by SpawnPosType.
    std::vector<int32_t> _spawnTileIndex;
    const ::MapData* _mapData = nullptr;
    BgmPlayer _bgmPlayer;
    MapPrefabBuilder _mapPrefabBuilder;
};

}  // namespace QARVO::Play::GSystem
