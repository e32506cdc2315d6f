#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "player/db/cached_lookup.h"
#include "player/db/i_db_model.h"

namespace QARVO::StaticData {
class ConsumeInfo;
}

namespace QARVO::Server::InternalService {
class LogAndProgress;
}

namespace QARVO::Model::DB {

// A stack of one consumable the player owns: a material ("mat_" ids) or a box ("box_" ids).
class Consume : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Consume";

    std::string Id;
    int32_t Count = 0;

    Consume() = default;
    Consume(std::string id, int32_t count) : Id(std::move(id)), Count(count) {}

    // The material or box row of the id; none for any other id or one the design data lacks.
    const StaticData::ConsumeInfo* Info() const;

    // Takes `count` from the stack when it holds that many; otherwise changes nothing and answers
    // false. The progress record is not used.
    bool Use(int32_t count, Server::InternalService::LogAndProgress* progress);

    std::string GetMainKey() const override { return Id; }
    std::string MainKeyName() const override { return "Id"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() { return std::tuple{Member("Id", &Consume::Id), Member("Count", &Consume::Count)}; }

private:
    CachedLookup<StaticData::ConsumeInfo> info_;
};

}  // namespace QARVO::Model::DB
