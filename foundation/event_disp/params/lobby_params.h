#pragma once

#include <memory>

#include "foundation/event_disp/event_record.h"
#include "foundation/event_disp/params/carried_types.h"
#include "foundation/event_disp/params/top_info_type.h"

namespace QARVO::EventDisp {

// The top-bar items a popup or the lobby wants shown.
class ChangeTopInfoParam : public EventParamType {
public:
    ::TopInfoType TopInfoType = ::TopInfoType::Undefined;
};

// The top-bar items to refresh: stamina after it grew with time, or the money just spent.
class RefreshTopInfoParam : public EventParamType {
public:
    ::TopInfoType TopInfoType = ::TopInfoType::Undefined;
};

// The character whose soul count the top bar shows.
class RefreshTopCharacterSoulParam : public EventParamType {
public:
    std::shared_ptr<Model::DB::Character> Character;
};

// Sent by the loading page when it hides.
class LoadingCompleteParam : public EventParamType {};

}  // namespace QARVO::EventDisp
