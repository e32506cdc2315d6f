#pragma once

#include <vector>

#include "data/records/record_hooks.h"

// A data-set container. GetDatas lists its records in their stored order as a new list (null entries
// included, as stored); the records stay owned by the container.
class IScriptableData {
public:
    virtual ~IScriptableData() = default;
    virtual std::vector<IdKey*> GetDatas() = 0;
    virtual void RefreshDatas() = 0;
};
