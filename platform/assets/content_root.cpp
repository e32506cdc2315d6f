#include "platform/assets/content_root.h"

#include <cstdlib>

namespace platform {

std::filesystem::path ContentRoot() {
    const char* overridden = std::getenv("QARVO_CONTENT");
    if (overridden != nullptr && *overridden != '\0') return std::filesystem::path(overridden);
    return std::filesystem::path(QARVO_SOURCE_DIR) / "content";
}

}  // namespace platform
