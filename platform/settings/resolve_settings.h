#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/game_settings.h"

namespace platform {

// The value of an environment variable, none when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The settings from QARVO_CONTENT, QARVO_HOME and QARVO_DOCDB; empty values count as unset.
// - content: QARVO_CONTENT, else the content/ folder of the source tree; it must be a folder.
// - user data: QARVO_HOME, else qarvo/ under an absolute XDG_DATA_HOME (a relative one is invalid by its
//   own rules and ignored), else ~/.local/share/qarvo.
// - store: QARVO_DOCDB, empty or a postgresql:// URI.
// Relative folders are made absolute here, so a later change of working folder does not move them.
// Throws SettingsError for a setting that cannot be used or when no user-data folder can be found.
GameSettings ResolveGameSettings(const EnvironmentLookup& variable);

// The process environment; only the apps read it, to resolve their settings.
std::optional<std::string> ProcessEnvironmentVariable(std::string_view name);

}  // namespace platform
