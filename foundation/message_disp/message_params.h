#pragma once

#include <memory>

#include "foundation/event_disp/event_record.h"
#include "foundation/event_disp/params/carried_types.h"
#include "foundation/event_disp/params/character_slot_type.h"

namespace QARVO::MessageDisp {

// Base of the records of the second bus: each carries a service result code.
class MessageParamType : public EventDisp::EventRecord {
public:
    ::ErrorCode ErrorCode{};

protected:
    MessageParamType() = default;
};

class OnLevelUpGorixParam : public MessageParamType {};

class OnEquipCharacterParam : public MessageParamType {
public:
    std::shared_ptr<Model::DB::Character> Character;
    ::CharacterSlotType CharacterSlotType = ::CharacterSlotType::_Undefined;
};

// An object given back to a pool. Declared for the second bus; nothing sends it.
template <class T>
class PoolReturnParam : public MessageParamType {
public:
    T item{};
};

}  // namespace QARVO::MessageDisp
