/*
 * Hands out QARVO_VERSION as a view, without building a string.
 */
#include "platform/core/application_version.h"

namespace platform {

std::string_view ApplicationVersion() { return QARVO_VERSION; }

}  // namespace platform
