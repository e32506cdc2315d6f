/*
 * Builds the table of concrete move kinds and the per-kind clones. Each Clone creates its own
 * concrete type, so the kind survives behind the base pointer, then lets CopySpeedTo fill the
 * shared part.
 */
#include "data/battle_records/moves/move_info.h"

#include "data/json/make_poly_family_table.h"

const PolyFamilyTable<MoveInfo>& PolyFamily<MoveInfo>::Table() {
    // Built once, on the first call; later calls return a reference to the same table.
    static const auto table =
        MakePolyFamilyTable<MoveInfo, NullMoveInfo, LinearMoveInfo, PointLinearMoveInfo, PathMoveInfo, TargetFollowMoveInfo>();
    return table;
}

void MoveInfo::CopySpeedTo(MoveInfo& target) const {
    target.MoveSpeed = MoveSpeed;
    target.StartSyncOwner = StartSyncOwner;
    target.FollowSyncOwner = FollowSyncOwner;
}

std::unique_ptr<MoveInfo> LinearMoveInfo::Clone() const {
    auto clone = std::make_unique<LinearMoveInfo>();
    CopySpeedTo(*clone);
    return clone;
}

std::unique_ptr<MoveInfo> PointLinearMoveInfo::Clone() const {
    auto clone = std::make_unique<PointLinearMoveInfo>();
    CopySpeedTo(*clone);
    return clone;
}

std::unique_ptr<MoveInfo> PathMoveInfo::Clone() const {
    auto clone = std::make_unique<PathMoveInfo>();
    CopySpeedTo(*clone);
    return clone;
}

std::unique_ptr<MoveInfo> TargetFollowMoveInfo::Clone() const {
    auto clone = std::make_unique<TargetFollowMoveInfo>();
    CopySpeedTo(*clone);
    // OffsetPos belongs to this kind alone, so CopySpeedTo, which sees only the base, cannot carry
    // it.
    clone->OffsetPos = OffsetPos;
    return clone;
}
