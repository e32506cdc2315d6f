#pragma once

#include "foundation/event_disp/event_record.h"

namespace QARVO::EventDisp {

// An object given back to a pool. Declared with the catalogue; nothing sends it.
template <class T>
class PoolReturnParam : public EventParamType {
public:
    T item{};
};

}  // namespace QARVO::EventDisp
