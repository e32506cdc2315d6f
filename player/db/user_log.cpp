/*
 * Formats player events as short dotted lines and collects them in the day's JSON text. The public
 * appenders build a line and hand it to AddLine, which extends the text through AddToJsonLog,
 * applies the size cap and puts the record in the caller's batch. Nothing here commits that batch,
 * so doing so is left to the caller.
 */
#include "player/db/user_log.h"

#include <nlohmann/json.hpp>

#include "foundation/time/server_time.h"
#include "data/static_data/product_info.h"
#include "foundation/time/date_time_extension.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/document_batch.h"
#include "player/goods/reward_info.h"
#include "player/my_info/my_info.h"

namespace QARVO::Model::DB {

namespace {

// Combines to a grade above this one are logged for parts and runes.
constexpr uint8_t kLoggedCombineGrade = 10;

std::string Stamp(const ServerTime& clock) { return "[" + DateTimeExtension::ToString_HourMinute(clock.Utc) + "]"; }

// Gives, for a rune with serial 7, "[14-05]Rune.7." followed by its id, a dot and the grade's
// name.
std::string CombineLine(const ServerTime& clock, std::string_view kind, const GearItem& gear) {
    return Stamp(clock) + std::string(kind) + "." + std::to_string(gear.Serial) + "." + gear.Id + "." +
           platform::EnumToString(gear.Grade());
}

// A JSON string literal of the text; bytes that are not UTF-8 become replacement characters.
std::string QuotedJson(std::string_view text) {
    // The -1 keeps the literal on one line and false leaves non-ASCII text unescaped. The replace
    // handler matters because the default one throws on invalid UTF-8.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// The key is taken once from the given time and no appender changes it, so a new day needs a new
// UserLog.
UserLog::UserLog(platform::DateTime utcTime) : DateKey(DateTimeExtension::ToString_Date(utcTime)) {}

std::string UserLog::AddToJsonLog(std::string_view log, UserLogType type, std::string_view value) {
    // An empty log starts as an empty object, so the step that strips the closing brace works the
    // same for the first line as for later ones.
    std::string text = log.empty() ? std::string("{}") : std::string(log);
    while (!text.empty() && text.back() == '}') text.pop_back();
    // A size of 1 means only the opening brace is left, so the first pair gets no comma. Adding v
    // and then w under tag T to an empty log gives {"T":"v"} and then {"T":"v","T":"w"}.
    if (text.size() > 1) text += ",";
    text += "\"" + platform::EnumToString(type) + "\":" + QuotedJson(value) + "}";
    return text;
}

void UserLog::AddLine(IDocumentBatch& batch, UserLogType type, const std::string& line) {
    // The whole day's text is rewritten with every batch, so past the cap the day takes no more lines.
    std::string extended = AddToJsonLog(Log, type, line);
    // A text of exactly the cap still fits; a longer one is discarded and Log keeps its earlier
    // lines.
    if (extended.size() <= kMaxLogBytes) Log = std::move(extended);
    // Comes after the assignment so that the batch is given the new text. The record is queued
    // even when the line was dropped.
    batch.AddSetBatch(*this);
}

void UserLog::AddShopPurchaseLog(IDocumentBatch& batch, const ServerTime& clock, const StaticData::ProductInfo& product,
                                 const StaticData::RewardInfo& reward) {
    AddLine(batch, UserLogType::ShopPurchase, Stamp(clock) + product.Key() + "." + reward.ToUserLog());
}

void UserLog::AddUseMoneyLog(IDocumentBatch& batch, const ServerTime& clock, MoneyType type, std::string_view reason, int64_t amount) {
    // Money types other than Gold and Jewel map to _Undefined, which serves below as the sign that
    // no line is written.
    const UserLogType tag = type == MoneyType::Gold ? UserLogType::UseGold : type == MoneyType::Jewel ? UserLogType::UseJewel
                                                                                                      : UserLogType::_Undefined;
    if (tag == UserLogType::_Undefined) {
        batch.AddSetBatch(*this);
        return;
    }
    // Read from the cache at this moment, so the spend must already be applied there for the line
    // to show the balance after it.
    const int64_t remain = MyInfo::GetMoney(type)->Value();
    AddLine(batch, tag, Stamp(clock) + std::string(reason) + "." + std::to_string(amount) + ".Remain." + std::to_string(remain));
}

void UserLog::AddPartsCombineLog(IDocumentBatch& batch, const ServerTime& clock, const Equipment& equipment) {
    // Grade 10 itself is left out. Unlike AddUseMoneyLog, this early return does not queue the
    // record either.
    if (equipment.GradeNo <= kLoggedCombineGrade) return;
    AddLine(batch, UserLogType::PartsCombine, CombineLine(clock, "Equipment", equipment));
}

void UserLog::AddRuneCombineLog(IDocumentBatch& batch, const ServerTime& clock, const Rune& rune) {
    if (rune.GradeNo <= kLoggedCombineGrade) return;
    // Runes and relics share the PartsCombine tag with equipment; the word after the time stamp
    // tells them apart.
    AddLine(batch, UserLogType::PartsCombine, CombineLine(clock, "Rune", rune));
}

void UserLog::AddRelicCombineLog(IDocumentBatch& batch, const ServerTime& clock, const Relic& relic) {
    AddLine(batch, UserLogType::PartsCombine, CombineLine(clock, "Relic", relic));
}

}  // namespace QARVO::Model::DB
