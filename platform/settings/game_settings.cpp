/*
 * Recognises a server store's URI by its prefix, in lower case only.
 */
#include "platform/settings/game_settings.h"

namespace platform {

bool IsServerStoreUri(const std::string& connection) {
    return connection.starts_with("postgresql://") || connection.starts_with("postgres://");
}

}  // namespace platform
