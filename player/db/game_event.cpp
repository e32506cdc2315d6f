/*
 * Turns an event's stored bytes into its data model and back. EventData reads Data on first need
 * and keeps the model in eventData_, while SetEventData replaces both together so that they stay
 * in step.
 */
#include "player/db/game_event.h"

#include <span>

#include "data/static_data/store_tables.h"
#include "foundation/binary_record_serializer/binary_format_error.h"
#include "foundation/binary_record_serializer/object_stream.h"

namespace QARVO::Model::DB {

namespace {

// Only the lottery board's model can come out of the bytes; anything that does not read as one
// counts as no data.
std::shared_ptr<Service::EventDataModel> ReadLotteryBoard(const platform::Bytes& data) {
    try {
        return std::make_shared<Service::LotteryEventDataModel>(
            nrbf::ReadObjectStream<Service::LotteryEventDataModel>(std::span<const uint8_t>(data)));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

const StaticData::EventInfo* GameEvent::Info() const {
    return info_.Get([this] { return StaticData::FindRow(StaticData::StoreTables().EventInfo, EventId); });
}

std::shared_ptr<Service::EventDataModel> GameEvent::EventData() const {
    // A kept model wins over the bytes, so a direct change to Data after the first read is not
    // seen here.
    if (eventData_ || Data.empty()) return eventData_;
    const auto* info = Info();
    if (info == nullptr || info->Key() != kLotteryBoardId) return nullptr;
    // A failed read leaves eventData_ null, so the next call tries the bytes again.
    eventData_ = ReadLotteryBoard(Data);
    return eventData_;
}

void GameEvent::SetEventData(std::shared_ptr<Service::EventDataModel> model) {
    eventData_ = std::move(model);
    // Cleared ahead of the null test, so that setting none leaves no bytes from which EventData
    // could bring the old model back.
    Data.clear();
    if (!eventData_) return;
    Service::LotteryEventDataModel stored;
    if (const auto* lottery = dynamic_cast<const Service::LotteryEventDataModel*>(eventData_.get())) stored = *lottery;
    Data = nrbf::WriteObjectStream(stored).Written();
}

}  // namespace QARVO::Model::DB
