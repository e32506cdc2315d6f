#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/common/live_object_text.h"
#include "data/battle_records/data_sets/data_set_record.h"
#include "data/battle_records/events/event_info.h"
#include "data/json/json_member.h"
#include "data/vocabulary/row_contracts.h"

// An event of the events data set, named by characters per rank, monsters, skill and event actions,
// buffs and gear options. Its event is built from EventJson when the record is read.
class EventsData : public DataSetRecord<CreateDataType::Events>, public IHasNameDesc, public LiveObjectText<::EventInfo> {
public:
    int32_t IconId = 0;
    // Lifetime: owned by the record, which the store keeps for the run.
    std::unique_ptr<::EventInfo> EventInfo = std::make_unique<::EventInfo>();
    std::string EventJson;

    EventsData() = default;
    // Copies the text and, when the source has an event, builds one of its own from it, named after
    // this record (its event action's cool-time key too).
    EventsData(const EventsData& other);

    std::string Name() const { return OwnTextKey("EventsData", "_Name"); }
    std::string Desc() const { return OwnTextKey("EventsData", "_Desc"); }
    Locale GetName() const override { return Name(); }
    Locale GetDesc() const override { return Desc(); }
    // What each event option adds to the weight score of the gear that carries it.
    float WeightValue() const { return 0.25f; }

    // The events of the records named by `eventIds`, in order: the records' own, shared events. An
    // empty id, an id without a record and a record without an event are skipped.
    static std::vector<const ::EventInfo*> GetEvents(const std::vector<std::string>& eventIds);

    void OnBeforeSerialize() { EventJson = WriteLiveObject(EventInfo.get()); }
    void OnAfterDeserialize() { EventInfo = ReadLiveObject(EventJson); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(), std::tuple{Member("IconId", &EventsData::IconId),
                                                                       Member("EventJson", &EventsData::EventJson)});
    }
};
