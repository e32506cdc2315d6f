#include "data/battle_records/actions/action_container_info.h"

#include "data/json/make_poly_family_table.h"

const PolyFamilyTable<ActionContainerInfo>& PolyFamily<ActionContainerInfo>::Table() {
    static const auto table = MakePolyFamilyTable<ActionContainerInfo, NormalActionContainerInfo, ChainActionContainerInfo,
                                                  SequentialActionContainerInfo, ChangableByBuffActionContainerInfo>();
    return table;
}

std::vector<std::shared_ptr<ActionInfo>> ChangableByBuffActionContainerInfo::GetActionInfos() const {
    auto list = ActionInfos;
    list.insert(list.end(), ChangedActionInfos.begin(), ChangedActionInfos.end());
    return list;
}
