#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/vocabulary/money_type.h"

// An amount of one kind of money, as reward bundles, shop prices and drops carry it.
struct MoneyModel {
    MoneyType Type = MoneyType::Undefined;
    int64_t Value = 0;

    MoneyModel() = default;
    MoneyModel(MoneyType type, int64_t value) : Type(type), Value(value) {}

    // The kind's member name ("Gold"); a kind without a member gives its number.
    std::string Key() const;
    // "[Gold:100]".
    std::string ToString() const;
    // Money always goes into the user log.
    std::string ToUserLog() const { return ToString(); }

    friend bool operator==(const MoneyModel&, const MoneyModel&) = default;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Type", &MoneyModel::Type), Member("Value", &MoneyModel::Value)};
    }
};
