/*
 * Looks the content folder up in the installed settings on each call, keeping no copy.
 */
#include "platform/assets/content_root.h"

#include "platform/settings/installed_settings.h"

namespace platform {

std::filesystem::path ContentRoot() { return InstalledGameSettings().contentRoot; }

}  // namespace platform
