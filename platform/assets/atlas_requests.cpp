/*
 * Keeps one process-wide handler for atlas requests and forwards each request to it.
 */
#include "platform/assets/atlas_requests.h"

#include <utility>

namespace platform {
namespace {

AtlasRequests::Handler& InstalledHandler() {
    // Built at first use and empty until SetHandler fills it.
    static AtlasRequests::Handler handler;
    return handler;
}

}  // namespace

void AtlasRequests::SetHandler(Handler handler) { InstalledHandler() = std::move(handler); }

bool AtlasRequests::HasHandler() { return static_cast<bool>(InstalledHandler()); }

void AtlasRequests::Request(std::string_view tag, Callback callback) {
    if (InstalledHandler()) InstalledHandler()(tag, std::move(callback));
}

}  // namespace platform
