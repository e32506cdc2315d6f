#pragma once

#include <memory>

#include "foundation/event_disp/event_record.h"
#include "foundation/event_disp/params/carried_types.h"

namespace QARVO::EventDisp {

// The character whose worn parts, runes or relics changed.
class OnEquipEquipmentParam : public EventParamType {
public:
    std::shared_ptr<Model::DB::Character> character;
};

// The item that was levelled up, combined or carved: exactly one of the three is set, by the item
// kind, so a handler that cares about one kind tests which.
class OnEnhanceEquipmentParam : public EventParamType {
public:
    std::shared_ptr<Model::DB::Equipment> NewEquipment;
    std::shared_ptr<Model::DB::Rune> NewRune;
    std::shared_ptr<Model::DB::Relic> NewRelic;
};

// An amplification and whether its roll succeeded; the item fields as for an enhancement.
class OnAmplifyingEquipmentParam : public EventParamType {
public:
    bool IsSuccess = false;
    std::shared_ptr<Model::DB::Equipment> NewEquipment;
    std::shared_ptr<Model::DB::Rune> NewRune;
    std::shared_ptr<Model::DB::Relic> NewRelic;
};

}  // namespace QARVO::EventDisp
