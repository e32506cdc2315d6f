#pragma once

#include <string>

#include "data/static_data/map_detail_info.h"
#include "data/store/static_info.h"

// The stage of the design data with this id.
inline const QARVO::StaticData::MapDetailInfo* Stage(const std::string& id) { return (*StaticInfo::Instance().MapDetailInfo)[id]; }
