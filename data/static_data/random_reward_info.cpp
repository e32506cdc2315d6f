#include "data/static_data/random_reward_info.h"

#include "player/helpers/item_type_helper.h"

namespace QARVO::StaticData {

::ItemType RandomItemSetInfo::ItemType() const { return ItemTypeHelper::GetItemType(ItemId); }

}  // namespace QARVO::StaticData
