#pragma once

#include <memory>
#include <tuple>

#include "data/battle_records/moves/move_type.h"
#include "data/json/json_member.h"
#include "data/json/json_vector2.h"
#include "data/json/poly_family.h"

// How a battle object moves: part of every actor record, of generator records and of the area and
// projectile templates. The move system creates the runtime move from it. Clone gives a new record of
// the same kind carrying the speed and owner-sync flags (and the follow offset); the other flags keep
// their defaults.
class MoveInfo {
public:
    float MoveSpeed = 0;
    bool StartSyncOwner = false;
    // Shares the owner's speed stat; wins over StartSyncOwner.
    bool FollowSyncOwner = false;
    bool IsReverse = false;
    // Laps of the path after which the move ends and the mover is removed.
    int32_t EndRaceCount = 0;
    bool CanPush = false;
    bool IsFixed = false;

    virtual ~MoveInfo() = default;
    virtual ::MoveType MoveType() const = 0;
    virtual std::unique_ptr<MoveInfo> Clone() const = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("MoveSpeed", &MoveInfo::MoveSpeed), Member("StartSyncOwner", &MoveInfo::StartSyncOwner),
                          Member("FollowSyncOwner", &MoveInfo::FollowSyncOwner), Member("IsReverse", &MoveInfo::IsReverse),
                          Member("EndRaceCount", &MoveInfo::EndRaceCount), Member("CanPush", &MoveInfo::CanPush),
                          Member("IsFixed", &MoveInfo::IsFixed)};
    }

protected:
    MoveInfo() = default;
    MoveInfo(const MoveInfo&) = default;
    MoveInfo& operator=(const MoveInfo&) = default;
    // The part every Clone carries over.
    void CopySpeedTo(MoveInfo& target) const;
};

template <>
struct PolyFamily<MoveInfo> {
    static const PolyFamilyTable<MoveInfo>& Table();
};

// No move: owners create none.
class NullMoveInfo : public MoveInfo {
public:
    ::MoveType MoveType() const override { return MoveType::None; }
    std::unique_ptr<MoveInfo> Clone() const override { return std::make_unique<NullMoveInfo>(); }
};

// A straight move in the mover's direction.
class LinearMoveInfo : public MoveInfo {
public:
    ::MoveType MoveType() const override { return MoveType::LinearMove; }
    std::unique_ptr<MoveInfo> Clone() const override;
};

// A straight move from a departure point to a destination point.
class PointLinearMoveInfo : public MoveInfo {
public:
    bool UseStartPos = true;
    // Departure and destination drawn between StartPos and RandomStartPos, DestinationPos and
    // RandomDestinationPos.
    bool UseRandomPos = false;
    Vector2 StartPos;
    Vector2 DestinationPos;
    Vector2 RandomStartPos;
    Vector2 RandomDestinationPos;

    ::MoveType MoveType() const override { return MoveType::PointLinearMove; }
    std::unique_ptr<MoveInfo> Clone() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(MoveInfo::JsonMembers(),
                              std::tuple{Member("UseStartPos", &PointLinearMoveInfo::UseStartPos),
                                         Member("UseRandomPos", &PointLinearMoveInfo::UseRandomPos),
                                         Member("StartPos", &PointLinearMoveInfo::StartPos),
                                         Member("DestinationPos", &PointLinearMoveInfo::DestinationPos),
                                         Member("RandomStartPos", &PointLinearMoveInfo::RandomStartPos),
                                         Member("RandomDestinationPos", &PointLinearMoveInfo::RandomDestinationPos)});
    }
};

// A walk along the map path.
class PathMoveInfo : public MoveInfo {
public:
    ::MoveType MoveType() const override { return MoveType::PathMove; }
    std::unique_ptr<MoveInfo> Clone() const override;
};

// Follows the owner at an offset.
class TargetFollowMoveInfo : public MoveInfo {
public:
    Vector2 OffsetPos;

    ::MoveType MoveType() const override { return MoveType::TargetFollowMove; }
    std::unique_ptr<MoveInfo> Clone() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(MoveInfo::JsonMembers(), std::tuple{Member("OffsetPos", &TargetFollowMoveInfo::OffsetPos)});
    }
};
