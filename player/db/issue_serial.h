#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::DB {

// The last serial issued to each gear kind of one account; a new piece takes its kind's counter plus one.
class IssueSerial : public IDBModel {
public:
    static constexpr std::string_view ModelName = "IssueSerial";

    int64_t OidAccount = 0;
    int64_t Equipment = 0;
    int64_t Rune = 0;
    int64_t Relic = 0;

    // Counters at 0 for the cached player's account.
    IssueSerial();
    explicit IssueSerial(int64_t oidAccount) : OidAccount(oidAccount) {}

    // The counters alone decide: the account id is not compared.
    bool Equals(const IssueSerial& other) const {
        return Equipment == other.Equipment && Rune == other.Rune && Relic == other.Relic;
    }

    std::string GetMainKey() const override { return std::to_string(OidAccount); }
    std::string MainKeyName() const override { return "OidAccount"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("OidAccount", &IssueSerial::OidAccount), Member("Equipment", &IssueSerial::Equipment),
                          Member("Rune", &IssueSerial::Rune), Member("Relic", &IssueSerial::Relic)};
    }
};

}  // namespace QARVO::Model::DB
