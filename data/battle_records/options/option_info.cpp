/*
 * Builds the table of concrete option kinds on the first call and returns the same one afterwards.
 */
#include "data/battle_records/options/option_info.h"

#include "data/json/make_poly_family_table.h"

const PolyFamilyTable<IOption>& PolyFamily<IOption>::Table() {
    static const auto table =
        MakePolyFamilyTable<IOption, AddEventOption, StatusOption, AreaSclaeOption, ProjectileSclaeOption, SkillCoolTimeOption>();
    return table;
}
