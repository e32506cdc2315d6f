/*
 * Builds the text form of a purchase counter from its product id, count and last update time.
 */
#include "player/db/shop_history.h"

namespace QARVO::Model::DB {

std::string ShopHistory::GetToString() const {
    return "ShopHistory => ProductId : " + ProductId + ", Count : " + std::to_string(Count) +
           ", LastUpdateTime : " + LastUpdateTime.ToString();
}

}  // namespace QARVO::Model::DB
