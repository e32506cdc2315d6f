#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "platform/datetime/date_time.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::DB {

// How often the player bought one shop product since its limit was last reset.
class ShopHistory : public IDBModel {
public:
    static constexpr std::string_view ModelName = "ShopHistory";

    std::string ProductId;
    int32_t Count = 0;
    // Server time of the last purchase, UTC.
    platform::DateTime LastUpdateTime = platform::DateTime::MinValue;

    std::string GetMainKey() const override { return ProductId; }
    std::string MainKeyName() const override { return "ProductId"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("ProductId", &ShopHistory::ProductId), Member("Count", &ShopHistory::Count),
                          Member("LastUpdateTime", &ShopHistory::LastUpdateTime)};
    }
};

}  // namespace QARVO::Model::DB
