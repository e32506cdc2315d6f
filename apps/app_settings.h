#pragma once

#include <cstdio>
#include <string_view>

#include "platform/settings/installed_settings.h"
#include "platform/settings/resolve_settings.h"
#include "platform/settings/settings_error.h"

// Resolves and installs the settings an app starts with; a setting that cannot be used is told in one
// line, "program: reason", and the app then exits with code 2.
inline bool InstallAppSettings(std::string_view program,
                               const platform::EnvironmentLookup& variable = platform::ProcessEnvironmentVariable) {
    try {
        platform::InstallGameSettings(platform::ResolveGameSettings(variable));
        return true;
    } catch (const platform::SettingsError& error) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), error.what());
        return false;
    }
}
