#pragma once

#include <cstdint>
#include <memory>

#include "foundation/event_disp/event_record.h"
#include "foundation/event_disp/params/carried_types.h"

namespace QARVO::EventDisp {

// A character put into or taken out of a party slot.
class OnEquipCharacterParam : public EventParamType {
public:
    bool IsEquip = false;
    uint8_t SelectedSlot = 0;
};

// A character levelled up, levelled to max, reset or ranked up; isRankUp only for a rank up.
class OnEnhanceCharacterParam : public EventParamType {
public:
    std::shared_ptr<Model::DB::Character> NewCharacter;
    bool isRankUp = false;
};

class OnUnlockCharacterParam : public EventParamType {
public:
    std::shared_ptr<Model::DB::Character> NewCharacter;
};

}  // namespace QARVO::EventDisp
