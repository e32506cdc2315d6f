#pragma once

#include "data/static_data/shop_sub_category_type.h"

class ShopCategoryTypeHelper {
public:
    // The box purchases show their own opening instead of the plain reward popup.
    static bool ShowRewardPopup(ShopSubCategoryType type) {
        return type != ShopSubCategoryType::PartsBox && type != ShopSubCategoryType::RuneBox &&
               type != ShopSubCategoryType::CharacterBox;
    }
};
