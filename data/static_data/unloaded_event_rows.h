/*
 * Declares the rows of several event kinds and maps their JSON names to fields through
 * JsonMembers. The key lives in a base class (text, a number, or a number with a sub key), and
 * each row binds it again under a name of its own, such as EventId or PresetId. Episode-clear and
 * gacha rows check and link their references, while the other rows accept any content and leave
 * their pointers null. Those pointers are not among the members the rows add to JSON.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/id_int_key_data.h"
#include "data/records/id_key_data.h"
#include "data/records/record_hooks.h"
#include "data/records/string_key_data.h"
#include "data/static_data/mission_info.h"
#include "platform/core/enum_reflection.h"
#include "data/static_data/item_model.h"

class MapData;

// The kind of a gacha event.
QARVO_ENUM(GachaEventType, int32_t, RareBox = 0, Capsule = 1)

// The row shapes of the event kinds the store loads no table for: daily points, episode clears,
// exchanges and lottery boards. Their tables stay empty, so none of these rows
// exists at run time; the shapes keep the ids and keys of those events fixed.
namespace QARVO::StaticData {

// Forward declarations are enough because the rows hold only pointers to these types; code that
// reads through the pointers has to include the definitions.
class EventInfo;
class FixedRewardInfo;
class RandomRewardInfo;

// Passes every check and links nothing.
class UncheckedRow : public IVerifiable, public IPostProcessable {
public:
    // Clearing the log keeps text left by an earlier check from being taken for a message about
    // this row.
    bool Verify(std::string& log) const override {
        log.clear();
        return true;
    }
    void PostProcess() override {}
};

// The key names a reward, not an event, so several rows can share one EventId.
class DailyPointEventInfo : public StringKeyData, public UncheckedRow {
public:
    int32_t EventId = 0;
    ItemModel RewardItem;
    // The type is written with its namespace because the member has the same name; a bare
    // EventInfo would change meaning inside the class, which C++ does not allow.
    const StaticData::EventInfo* EventInfo = nullptr;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("DailyPointRewardId", &StringKeyData::Id), Member("EventId", &DailyPointEventInfo::EventId),
                                         Member("RewardItem", &DailyPointEventInfo::RewardItem)});
    }
};

// An event mission cleared by finishing a battle map with enough points.
class EpisodeClearEventInfo : public ::MissionInfo {
public:
    // Held as text, so it is used directly as the key of the event table, unlike the numeric
    // EventId of the daily point row, which would first have to be written in decimal.
    std::string EventId;
    std::string MapId;
    int32_t NeedPoint = 0;
    // Both links are null until PostProcess runs. They point to records the store owns and must
    // not be used after the store is emptied.
    const ::MapData* MapInfo = nullptr;
    const StaticData::EventInfo* EventInfo = nullptr;

    // The class itself fixes the mission type, so a default-constructed row already carries it
    // before any JSON is read.
    EpisodeClearEventInfo() : MissionInfo(::MissionType::EventEpisodeClear) {}

    bool Verify(std::string& log) const override;
    void PostProcess() override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(::MissionInfo::JsonMembers(),
                              std::tuple{Member("MissionId", &StringKeyData::Id), Member("EventId", &EpisodeClearEventInfo::EventId),
                                         Member("MapId", &EpisodeClearEventInfo::MapId),
                                         Member("NeedPoint", &EpisodeClearEventInfo::NeedPoint)});
    }
};

// One exchange offer, keyed by event and exchange number. Event 12 with exchange 3 gives the
// progress key "Exchange_12_3"; the underscore between the numbers keeps it apart from event 1
// with exchange 23.
class ExchangeEventInfo : public IdIntKeyData, public UncheckedRow {
public:
    int32_t LimitCount = 0;
    ItemModel ExchangeItem;
    int32_t FixedRewardId = 0;
    const StaticData::EventInfo* EventInfo = nullptr;
    const StaticData::FixedRewardInfo* FixedRewardInfo = nullptr;

    // "Exchange_{EventId}_{ExchangeId}".
    std::string ProgressKey() const { return "Exchange_" + std::to_string(Id) + "_" + std::to_string(SubKey); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IdIntKeyData::JsonMembers(),
                              std::tuple{Member("EventId", &IdIntKeyData::Id), Member("ExchangeId", &IdIntKeyData::SubKey),
                                         Member("LimitCount", &ExchangeEventInfo::LimitCount),
                                         Member("ExchangeItem", &ExchangeEventInfo::ExchangeItem),
                                         Member("FixedRewardId", &ExchangeEventInfo::FixedRewardId)});
    }
};

// A gacha event: the item one draw costs and the random reward a draw takes from, under the id of
// its event row. Unlike the other rows here the store loads this table.
class GachaEventInfo : public StringKeyData, public IVerifiable, public IPostProcessable {
public:
    ::GachaEventType GachaEventType = ::GachaEventType::RareBox;
    int32_t LimitCount = 0;
    ItemModel ExchangeItem;
    std::string RandomRewardId;
    // Filled by PostProcess from the row's key and RandomRewardId, and null before that.
    const StaticData::EventInfo* EventInfo = nullptr;
    const StaticData::RandomRewardInfo* RandomRewardInfo = nullptr;

    // The prefix keeps this entry apart from other progress stored for the same event: event "7"
    // gives "GachaEvent_7".
    std::string ProgressKey() const { return "GachaEvent_" + Key(); }
    // Its event row and its random reward exist.
    bool Verify(std::string& log) const override;
    void PostProcess() override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("EventId", &StringKeyData::Id), Member("GachaEventType", &GachaEventInfo::GachaEventType),
                                         Member("LimitCount", &GachaEventInfo::LimitCount),
                                         Member("ExchangeItem", &GachaEventInfo::ExchangeItem),
                                         Member("RandomRewardId", &GachaEventInfo::RandomRewardId)});
    }
};

// Has no pointers to link, so it implements only IVerifiable; deriving from UncheckedRow would
// also bring in the post-process hook.
class LotteryBoardEventInfo : public IdKeyData, public IVerifiable {
public:
    ItemModel ExchangeItem;
    int32_t MaxResetCount = 0;
    int32_t ResetActiveCount = 0;

    bool Verify(std::string& log) const override {
        log.clear();
        return true;
    }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IdKeyData::JsonMembers(),
                              std::tuple{Member("EventId", &IdKeyData::Id), Member("ExchangeItem", &LotteryBoardEventInfo::ExchangeItem),
                                         Member("MaxResetCount", &LotteryBoardEventInfo::MaxResetCount),
                                         Member("ResetActiveCount", &LotteryBoardEventInfo::ResetActiveCount)});
    }
};

// One reward of a lottery board: Id holds the event and SubKey the place within it, so the same
// SubId can occur under different events.
class LotteryBoardRewardInfo : public IdIntKeyData, public UncheckedRow {
public:
    int32_t FixedRewardId = 0;
    const StaticData::EventInfo* EventInfo = nullptr;
    const StaticData::FixedRewardInfo* FixedRewardInfo = nullptr;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IdIntKeyData::JsonMembers(),
                              std::tuple{Member("EventId", &IdIntKeyData::Id), Member("SubId", &IdIntKeyData::SubKey),
                                         Member("FixedRewardId", &LotteryBoardRewardInfo::FixedRewardId)});
    }
};

// Carries nothing but its two-part key. Id holds the preset here, not an event as in the reward
// row above, so the two must not be matched by Id.
class LotteryBoardPresetInfo : public IdIntKeyData, public UncheckedRow {
public:
    static constexpr auto JsonMembers() {
        return std::tuple_cat(IdIntKeyData::JsonMembers(),
                              std::tuple{Member("PresetId", &IdIntKeyData::Id), Member("SubId", &IdIntKeyData::SubKey)});
    }
};

}  // namespace QARVO::StaticData
