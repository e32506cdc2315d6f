/*
 * Gathers the concrete buff kinds into one family table and tests a buff's conflict list against
 * held buffs.
 */
#include "data/battle_records/buffs/buff_info.h"

#include <algorithm>

#include "data/json/make_poly_family_table.h"

const PolyFamilyTable<BuffInfo>& PolyFamily<BuffInfo>::Table() {
    // Built once, on the first call. The two interval bases are absent because they stay abstract.
    static const auto table =
        MakePolyFamilyTable<BuffInfo, DotDamageBuffInfo, DamageBuffInfo, StatusBuffInfo, InvincibleBuffInfo,
                            InvokeEventTriggerWheanDeadBuffInfo, AttachBuffWhenMaxStackBuffInfo, ActiveEventWhenMaxStackBuffInfo,
                            ChangeVariableTemplateIndexBuffInfo, ChangeAttackColliderBuffInfo, CrowdControlBuffInfo,
                            StopCoolTimeBuffInfo>();
    return table;
}

// Pure virtual, yet derived destructors still call this body.
BuffInfo::~BuffInfo() = default;

// An empty list on either side gives false.
bool BuffInfo::CheckConflictBuff(const std::vector<std::string>& heldBuffIds) const {
    for (const std::string& conflict : ConflictBuffIds) {
        if (std::find(heldBuffIds.begin(), heldBuffIds.end(), conflict) != heldBuffIds.end()) return true;
    }
    return false;
}
