#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "data/vocabulary/money_type.h"
#include "platform/datetime/date_time.h"
#include "player/db/i_db_model.h"
#include "player/db/user_log_type.h"

class ServerTime;

namespace QARVO::StaticData {
class ProductInfo;
class RewardInfo;
}  // namespace QARVO::StaticData

namespace QARVO::Model::DB {

class IDocumentBatch;
class Equipment;
class Rune;
class Relic;

// The player's activity lines of one server day, kept as the text of one JSON object whose keys are
// the line tags (a tag repeats when its kind happens twice).
class UserLog : public IDBModel {
public:
    static constexpr std::string_view ModelName = "UserLog";
    // The most text one day's log holds; a line that would carry it past this is dropped.
    static constexpr size_t kMaxLogBytes = 256 * 1024;

    // The server UTC date, "yyyy-MM-dd".
    std::string DateKey;
    std::string Log;

    UserLog() = default;
    explicit UserLog(platform::DateTime utcTime);

    bool IsSame(const UserLog* other) const { return other != nullptr && DateKey == other->DateKey && Log == other->Log; }

    // Each appender adds its line stamped with the clock's UTC "HH-mm" and queues the whole log.
    void AddShopPurchaseLog(IDocumentBatch& batch, const ServerTime& clock, const StaticData::ProductInfo& product,
                            const StaticData::RewardInfo& reward);
    // Lines for Gold and Jewel only, with the cached balance after the spend; other kinds still queue the log.
    void AddUseMoneyLog(IDocumentBatch& batch, const ServerTime& clock, MoneyType type, std::string_view reason, int64_t amount);
    // Combines to a grade above 10 only.
    void AddPartsCombineLog(IDocumentBatch& batch, const ServerTime& clock, const Equipment& equipment);
    void AddRuneCombineLog(IDocumentBatch& batch, const ServerTime& clock, const Rune& rune);
    // Every grade.
    void AddRelicCombineLog(IDocumentBatch& batch, const ServerTime& clock, const Relic& relic);

    // The log with one more line under `type`; the line is JSON-escaped.
    static std::string AddToJsonLog(std::string_view log, UserLogType type, std::string_view value);

    std::string GetMainKey() const override { return DateKey; }
    std::string MainKeyName() const override { return "DateKey"; }
    std::string GetToString() const override { return "UserLog => DateKey : " + DateKey + ", Log : " + Log; }

    static constexpr auto JsonMembers() { return std::tuple{Member("DateKey", &UserLog::DateKey), Member("Log", &UserLog::Log)}; }

private:
    void AddLine(IDocumentBatch& batch, UserLogType type, const std::string& line);
};

}  // namespace QARVO::Model::DB
