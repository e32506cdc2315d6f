// The entry point of every benchmark program: the settings the game code reads are installed first,
// as the apps install theirs. The shipped content is used unless QARVO_CONTENT names another, and
// the user folder is a fresh temporary one, so a run never touches the player's own files.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/settings/installed_settings.h"
#include "platform/settings/resolve_settings.h"
#include "platform/settings/settings_error.h"
#include "tests/support/temporary_folder.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const test_support::TemporaryFolder home;
    try {
        platform::InstallGameSettings(platform::ResolveGameSettings([&](std::string_view name) {
            if (name == "QARVO_HOME") return std::optional<std::string>(home.Path().string());
            return platform::ProcessEnvironmentVariable(name);
        }));
    } catch (const platform::SettingsError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
