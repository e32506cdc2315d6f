#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

namespace QARVO {

// What the version check tells the start-up about this build and the chosen environment:
// Unknown, the environment has no version document; NeedUpdate, it serves a newer major or minor
// version; ServerMaintenance, the versions match but it is under maintenance; ConnectReviewServer,
// this build is newer than what it serves; Success, this build may use it.
QARVO_ENUM(VersionCheckType, int32_t, Unknown = 0, NeedUpdate = 1, ServerMaintenance = 2, ConnectReviewServer = 3,
           Success = 4)

}  // namespace QARVO
