/*
 * Prepares one store environment from the command line and reports what was written or kept.
 * ParseOptions fills Options, main opens the store the installed settings select, ProvisionStore
 * does the work asynchronously, and main pumps the main thread until it completes or the time
 * limit passes. With a guest role, ProvisionAccountRules runs first on a connection of its own.
 */
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "apps/app_settings.h"
#include "cloud/server_type.h"
#include "cloud/store_provisioning.h"
#include "cloud/tabulon_version_check.h"
#include "platform/async/main_thread.h"
#include "platform/core/application_version.h"
#include "platform/docdb/docdb_client.h"
#include "platform/docdb/document_store_factory.h"
#include "platform/docdb/postgres_access.h"
#include "platform/docdb/postgres_connection.h"
#include "platform/settings/game_settings.h"
#include "platform/settings/installed_settings.h"
#include "player/db/server_version.h"

namespace {

constexpr const char* kUsage =
    "usage: qarvo-provision [--server-type Dev|Alpha|Live|Review] [--version MAJOR.MINOR.PATCH] [--maintenance]\n"
    "                       [--review-tutorial-done] [--guest-role NAME]\n"
    "Prepares an environment of the store that QARVO_DOCDB (else the embedded file under QARVO_HOME) selects:\n"
    "its settings document with cipher texts drawn for this store, the account counter and the version document.\n"
    "--guest-role makes a PostgreSQL store safe for many players: one login per account with row rules, account\n"
    "numbers from the server, and NAME as the shared sign-in login that clients connect with (created without a\n"
    "password when missing). Every client carries that login's proof and any of them could change a password,\n"
    "so let it sign in with a client certificate (pg_hba.conf: hostssl ... NAME ... cert) or through a pooler.\n"
    "Run it as the store's owner, a role that may create roles; its credentials come from QARVO_DOCDB or the\n"
    "standard PostgreSQL environment and password file.";
// Bounds the wait for ProvisionStore only; the account rules before it run outside this limit.
constexpr std::chrono::seconds kStoreTimeLimit{120};

// What the command line asks for. Defaults are the Dev environment and no guest role, and an empty
// guestRole means the account rules are not touched.
struct Options {
    ServerType serverType = ServerType::Dev;
    QARVO::Model::DB::ServerVersion version;
    std::optional<std::string> guestRole;
};

// Borrows the server's own version comparison as the validator, so this tool accepts just what
// that comparison can parse. The comparison's answer is ignored; what counts is whether it throws
// invalid_argument.
bool IsVersionText(const std::string& text) {
    try {
        QARVO::Server::TabulonVersionCheck::IsServerVersionHigher(text, text);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// nullopt for anything unknown or malformed.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    // Set before the loop so that --version can replace it; without that option the document
    // carries this application's version.
    options.version.Version = std::string(platform::ApplicationVersion());
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The bound check makes an option without its value fall through to the final else, so
        // "--server-type" as the last word is rejected instead of reading past the arguments.
        if (argument == "--server-type" && i + 1 < argc) {
            // The increment consumes the value, so the loop does not read it again as an option.
            // If an option is repeated, the last one wins.
            const auto serverType = platform::EnumParse<ServerType>(argv[++i]);
            if (!serverType) return std::nullopt;
            options.serverType = *serverType;
        } else if (argument == "--version" && i + 1 < argc) {
            options.version.Version = argv[++i];
            if (!IsVersionText(options.version.Version)) return std::nullopt;
        } else if (argument == "--guest-role" && i + 1 < argc) {
            options.guestRole = argv[++i];
        } else if (argument == "--maintenance") {
            options.version.IsMaintenance = true;
        } else if (argument == "--review-tutorial-done") {
            options.version.ReviewTutorialDone = true;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// Puts the separator before each name but the first: "a" and "b" give "a, b", and an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

void PrintResult(const Options& options, const QARVO::Server::ProvisionResult& result) {
    const std::string environment(platform::EnumName(options.serverType));
    const std::string settings =
        result.SettingsWritten.empty() ? "kept as they were" : "written: " + Joined(result.SettingsWritten);
    std::printf("%s settings: %s\n", environment.c_str(), settings.c_str());
    // The order of the tests matters: when the server issues account numbers, that is reported
    // whatever CounterCreated says.
    const char* counter = result.ServerIssuesAccounts ? "issued by the server"
                          : result.CounterCreated     ? "created at 0"
                                                      : "kept";
    std::printf("%s account counter: %s\n", environment.c_str(), counter);
    std::printf("%s version: %s%s%s\n", environment.c_str(), options.version.Version.c_str(),
                options.version.IsMaintenance ? ", under maintenance" : "",
                options.version.ReviewTutorialDone ? ", review tutorial done" : "");
}

// The server's own rules come first, so that the settings written next are the ones accounts are issued under.
void ProvisionAccountRules(const platform::DocumentStoreSettings& settings, const std::string& guestRole) {
    // Checked before connecting, so another kind of store is refused with a hint. The exception
    // reaches main's handler, which prints it and exits 1.
    if (!platform::IsServerStoreUri(settings.connection)) throw std::invalid_argument("--guest-role needs a PostgreSQL store: set QARVO_DOCDB=postgresql://...");
    // This connection is local to the function, so it is gone before main opens the store client.
    platform::PostgresConnection owner(settings.connection);
    platform::ProvisionPostgresAccess(owner, guestRole);
    std::printf("account rules: in place, sign-in login %s (give it certificate authentication, not a password)\n",
                guestRole.c_str());
}

}  // namespace

// Exits 0 when the store is provisioned, 2 when the options do not parse or the settings do not
// install, and 1 when the store fails or does not answer in time.
int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    if (!InstallAppSettings("qarvo-provision")) return 2;
    // Binding comes before any store work, because DrainUntil below runs the main thread's queue
    // from here.
    platform::MainThread::BindToCurrentThread();
    try {
        // The same settings serve both the account rules and the store client, so both work on one
        // store.
        const auto settings = platform::DocumentStoreSettings::Of(platform::InstalledGameSettings());
        if (options->guestRole) ProvisionAccountRules(settings, *options->guestRole);
        auto client = std::make_shared<platform::DocDbClient>(platform::OpenDocumentStore(settings));
        auto provision = QARVO::Server::ProvisionStore(client, options->serverType, options->version);
        // Waiting by draining, not by blocking, lets work queued for this thread run while the
        // provisioning is under way. On a timeout the result is not read, since it may not exist
        // yet.
        if (!platform::MainThread::DrainUntil([&] { return provision.IsCompleted(); }, kStoreTimeLimit)) {
            std::fprintf(stderr, "qarvo-provision: the store did not answer within %lld s\n",
                         static_cast<long long>(kStoreTimeLimit.count()));
            return 1;
        }
        PrintResult(*options, provision.Result());
    } catch (const std::exception& error) {
        // Failures from the settings, the account rules and the store all end here, so the user
        // gets one message with the tool's name.
        std::fprintf(stderr, "qarvo-provision: %s\n", error.what());
        return 1;
    }
    return 0;
}
