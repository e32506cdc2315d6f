/*
 * Builds the settings from variables read through a lookup the caller passes in, so they need not
 * come from the process environment. The content folder, user data folder and connection are
 * resolved in that order, and the first that fails throws SettingsError.
 */
#include "platform/settings/resolve_settings.h"

#include <cstdlib>
#include <system_error>

#include "platform/settings/settings_error.h"

namespace platform {
namespace {

std::optional<std::filesystem::path> Folder(const EnvironmentLookup& variable, std::string_view name) {
    auto value = variable(name);
    // A variable set to nothing counts as unset, so the next choice applies.
    if (!value || value->empty()) return std::nullopt;
    return std::filesystem::path(*value);
}

std::filesystem::path ContentRootOf(const EnvironmentLookup& variable) {
    const auto chosen = Folder(variable, "QARVO_CONTENT");
    // Made absolute at once, so a later change of the working directory does not move it.
    const std::filesystem::path root = std::filesystem::absolute(chosen ? *chosen : std::filesystem::path(QARVO_SOURCE_DIR) / "content");
    std::error_code error;
    // With the error code, a failed lookup also ends in the SettingsError below and not in a
    // filesystem exception.
    if (!std::filesystem::is_directory(root, error)) {
        throw SettingsError(std::string(chosen ? "QARVO_CONTENT" : "content") + ": no content folder at \"" +
                            root.string() + "\"");
    }
    return root;
}

std::filesystem::path UserDataFolderOf(const EnvironmentLookup& variable) {
    if (auto home = Folder(variable, "QARVO_HOME")) return std::filesystem::absolute(*home);
    // A relative path here is passed over in favour of HOME. QARVO_HOME is used as the folder
    // itself, while HOME=/home/u gives /home/u/.local/share/qarvo.
    if (auto data = Folder(variable, "XDG_DATA_HOME"); data && data->is_absolute()) return *data / "qarvo";
    if (auto home = Folder(variable, "HOME")) return std::filesystem::absolute(*home) / ".local" / "share" / "qarvo";
    throw SettingsError("no folder for the user's data: set QARVO_HOME, XDG_DATA_HOME or HOME");
}

std::string ConnectionOf(const EnvironmentLookup& variable) {
    std::string connection = variable("QARVO_DOCDB").value_or("");
    // The text may hold a password, so it is not repeated.
    if (!connection.empty() && !IsServerStoreUri(connection)) {
        throw SettingsError("QARVO_DOCDB must be empty (embedded store) or a postgresql:// URI");
    }
    return connection;
}

}  // namespace

GameSettings ResolveGameSettings(const EnvironmentLookup& variable) {
    GameSettings settings;
    settings.contentRoot = ContentRootOf(variable);
    settings.userDataFolder = UserDataFolderOf(variable);
    settings.docdbConnection = ConnectionOf(variable);
    return settings;
}

std::optional<std::string> ProcessEnvironmentVariable(std::string_view name) {
    // A string_view need not end in a null character, which getenv requires, hence the temporary
    // string.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace platform
