/*
 * Builds the table of concrete ColliderInfo types on first use; a new shape class belongs in its
 * type list.
 */
#include "data/battle_records/colliders/collider_info.h"

#include "data/json/make_poly_family_table.h"

const PolyFamilyTable<ColliderInfo>& PolyFamily<ColliderInfo>::Table() {
    static const auto table = MakePolyFamilyTable<ColliderInfo, NullColliderInfo, BoxColliderInfo, BoxColliderAlterationInfo,
                                                  CircleColliderInfo>();
    return table;
}
