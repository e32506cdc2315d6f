#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "platform/docdb/value.h"
#include "player/db/cached_lookup.h"
#include "player/db/event_data_model.h"
#include "player/db/i_db_model.h"

namespace QARVO::StaticData {
class EventInfo;
}

namespace QARVO::Model::DB {

// The player's state in one event: the event's data model in its stored binary form.
class GameEvent : public IDBModel {
public:
    static constexpr std::string_view ModelName = "GameEvent";
    // The design id of the event whose data is a lottery board.
    static constexpr std::string_view kLotteryBoardId = "LotteryBoard";

    std::string EventId;
    platform::Bytes Data;

    GameEvent() = default;
    explicit GameEvent(std::string eventId) : EventId(std::move(eventId)) {}

    const StaticData::EventInfo* Info() const;

    // The data model read from Data, kept once read; none when there is no data, the event is no
    // lottery board, or the bytes do not read as one.
    std::shared_ptr<Service::EventDataModel> EventData() const;
    // Keeps the model and stores its bytes in Data; none clears Data.
    void SetEventData(std::shared_ptr<Service::EventDataModel> model);

    std::string GetMainKey() const override { return EventId; }
    std::string MainKeyName() const override { return "EventId"; }
    std::string GetToString() const override { return "GameEvent => EventId : " + EventId; }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("EventId", &GameEvent::EventId), Member("Data", &GameEvent::Data)};
    }

private:
    CachedLookup<StaticData::EventInfo> info_;
    mutable std::shared_ptr<Service::EventDataModel> eventData_;
};

}  // namespace QARVO::Model::DB
