#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "foundation/locale/code_locale.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::DB {

// A coupon the operator made: the fixed reward its code grants. Read only.
class Coupon : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Coupon";
    // Coupon documents are filed under this prefix and the code.
    static constexpr std::string_view kIdPrefix = "Coupon_";
    // What the coupon service answers for a code that names no coupon; codes of the wrong shape get it too.
    static constexpr CodeLocale kUnknownCouponCode = CodeLocale::Service_UI_Coupon_NotExist;
    static constexpr size_t kMaxCodeLength = 32;

    std::string Id;
    std::string RewardId;

    bool IsEmpty() const { return RewardId.empty(); }

    // Whether a code the player typed may become part of a document id: 1 to kMaxCodeLength ASCII
    // letters and digits.
    static bool IsValidCode(std::string_view code);
    // "Coupon_" and the code, or none for a code of the wrong shape.
    static std::optional<std::string> DocumentIdOf(std::string_view code);

    std::string GetMainKey() const override { return Id; }
    std::string MainKeyName() const override { return "Id"; }
    std::string GetToString() const override { return "Coupon => Id : " + Id + ", RewardId : " + RewardId; }

    static constexpr auto JsonMembers() { return std::tuple{Member("Id", &Coupon::Id), Member("RewardId", &Coupon::RewardId)}; }
};

}  // namespace QARVO::Model::DB
