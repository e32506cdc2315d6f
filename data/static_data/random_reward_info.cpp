#include "data/static_data/random_reward_info.h"

#include "data/vocabulary/item_type_helper.h"

namespace QARVO::StaticData {

::ItemType RandomItemSetInfo::ItemType() const { return ItemTypeHelper::GetItemType(ItemId); }

}  // namespace QARVO::StaticData
