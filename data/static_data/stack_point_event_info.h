#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"
#include "data/records/id_int_key_data.h"
#include "data/records/record_hooks.h"

namespace QARVO::StaticData {

class EventInfo;
class FixedRewardInfo;

// One step of a stack-point event: the points the step asks for and the reward it gives. The event
// row's id is the step's `EventId` written in decimal; the steps of one event follow their `SubId`.
class StackPointEventInfo : public IdIntKeyData, public IVerifiable, public IPostProcessable {
public:
    int32_t NeedPoint = 0;
    int32_t FixedRewardId = 0;
    const StaticData::EventInfo* EventInfo = nullptr;
    const StaticData::FixedRewardInfo* FixedRewardInfo = nullptr;

    // The progress key under which the rewards already received of a stack-point event are kept.
    static std::string GetReceivedIdProgressKey(const StaticData::EventInfo& eventInfo);
    // The steps of the event in step order; none for an event whose id is not a step event id.
    static std::vector<const StackPointEventInfo*> StepsOf(const StaticData::EventInfo& eventInfo);

    // A stack-point event row of the step's id and a fixed reward exist, the step asks for points,
    // and more than the step before it.
    bool Verify(std::string& log) const override;
    void PostProcess() override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IdIntKeyData::JsonMembers(),
                              std::tuple{Member("EventId", &IdIntKeyData::Id), Member("SubId", &IdIntKeyData::SubKey),
                                         Member("NeedPoint", &StackPointEventInfo::NeedPoint),
                                         Member("FixedRewardId", &StackPointEventInfo::FixedRewardId)});
    }
};

}  // namespace QARVO::StaticData
