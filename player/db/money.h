#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "data/vocabulary/money_type.h"
#include "player/db/i_db_model.h"

namespace QARVO::Server::InternalService {
class LogAndProgress;
}

namespace QARVO::Model::DB {

// One money balance, kept in two parts: Free is spent first, Paid only after it.
class Money : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Money";

    // The MoneyType member name, such as "Gold".
    std::string Type;
    int64_t Free = 0;
    int64_t Paid = 0;

    Money() = default;
    // A value that is no member stores its number as the type.
    Money(::MoneyType type, int64_t free, int64_t paid);
    Money(const Money&) = default;

    int64_t Value() const;
    // The member whose name equals Type exactly; Undefined when none does.
    ::MoneyType MoneyType() const;

    // Adds `delta` to Paid or Free. Sends no event and records no progress.
    virtual Money& Add(int64_t delta, Server::InternalService::LogAndProgress* progress, bool paid);
    // Spends `delta`, Free first, records the spend and tells the top bar; false, changing nothing,
    // when the balance is short.
    virtual bool Use(int64_t delta, Server::InternalService::LogAndProgress* progress);
    // Use in two halves, for callers that must put the spent balance in place before anyone hears of it.
    bool Spend(int64_t delta, Server::InternalService::LogAndProgress* progress);
    void NotifyUse() const;

    std::string GetMainKey() const override { return Type; }
    std::string MainKeyName() const override { return "Type"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Type", &Money::Type), Member("Free", &Money::Free), Member("Paid", &Money::Paid)};
    }
};

class Jewel : public Money {
public:
    Jewel() : Money(::MoneyType::Jewel, 0, 0) {}
    explicit Jewel(const Money& other) : Money(other) {}
};

class Gold : public Money {
public:
    Gold() : Money(::MoneyType::Gold, 0, 0) {}
    explicit Gold(const Money& other) : Money(other) {}
};

class Stamina : public Money {
public:
    Stamina() : Money(::MoneyType::Stamina, 0, 0) {}
    explicit Stamina(const Money& other) : Money(other) {}
};

}  // namespace QARVO::Model::DB
