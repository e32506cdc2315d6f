#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/docdb/document_store_factory.h"
#include "platform/prefs/preference_store.h"
#include "platform/settings/resolve_settings.h"
#include "platform/settings/settings_error.h"
#include "support/temporary_folder.h"
#include "support/test_settings.h"

namespace platform {
namespace {

using Variables = std::map<std::string, std::string, std::less<>>;

EnvironmentLookup LookupIn(const Variables& variables) {
    return [&variables](std::string_view name) -> std::optional<std::string> {
        auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

const std::filesystem::path kShippedContent = std::filesystem::path(QARVO_SOURCE_DIR) / "content";

TEST(ResolveGameSettings, FindsTheUserDataFolderInOrder) {
    struct FolderCase {
        Variables variables;
        std::filesystem::path expected;
    };
    const FolderCase cases[] = {
        {{{"QARVO_HOME", "/games/q"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/games/q"},
        {{{"QARVO_HOME", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/qarvo"},
        {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/p"}}, "/home/p/.local/share/qarvo"},
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/qarvo"},
        {{{"QARVO_HOME", "relative"}}, std::filesystem::current_path() / "relative"},
    };
    for (const auto& folderCase : cases) {
        EXPECT_EQ(ResolveGameSettings(LookupIn(folderCase.variables)).userDataFolder, folderCase.expected)
            << folderCase.expected;
    }
}

TEST(ResolveGameSettings, DefaultsToTheShippedContentAndTheEmbeddedStore) {
    const GameSettings settings = ResolveGameSettings(LookupIn({{"HOME", "/home/p"}}));
    EXPECT_EQ(settings.contentRoot.lexically_normal(), kShippedContent.lexically_normal());
    EXPECT_EQ(settings.docdbConnection, "");
    EXPECT_EQ(settings.EmbeddedStoreFile(), "/home/p/.local/share/qarvo/qarvo.db");
    EXPECT_EQ(settings.PreferencesFile(), "/home/p/.local/share/qarvo/prefs.json");
}

TEST(ResolveGameSettings, AcceptsAServerUriAndAnotherContentRoot) {
    test_support::TemporaryFolder content;
    const GameSettings settings = ResolveGameSettings(LookupIn(
        {{"HOME", "/home/p"}, {"QARVO_CONTENT", content.Path().string()}, {"QARVO_DOCDB", "postgresql://u:pw@db/q"}}));
    EXPECT_EQ(settings.contentRoot, content.Path());
    EXPECT_EQ(settings.docdbConnection, "postgresql://u:pw@db/q");
}

TEST(ResolveGameSettings, RefusesABadSettingWithOneLineNamingIt) {
    struct BadCase {
        Variables variables;
        std::string named;
    };
    const BadCase cases[] = {
        {{{"HOME", "/home/p"}, {"QARVO_DOCDB", "mysql://player:secret@host/db"}}, "QARVO_DOCDB"},
        {{{"HOME", "/home/p"}, {"QARVO_CONTENT", "/nonexistent-qarvo-content"}}, "QARVO_CONTENT"},
        {{{"XDG_DATA_HOME", "relative"}}, "QARVO_HOME"},
        {{}, "QARVO_HOME"},
    };
    for (const auto& badCase : cases) {
        try {
            ResolveGameSettings(LookupIn(badCase.variables));
            ADD_FAILURE() << badCase.named << ": accepted";
        } catch (const SettingsError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(badCase.named), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
            EXPECT_EQ(message.find("secret"), std::string::npos) << message;
        }
    }
}

// The preferences and the embedded store follow one rule, so they always share a folder.
TEST(InstalledSettings, PreferencesAndStoreShareTheFolderOfEverySetting) {
    test_support::TemporaryFolder folder;
    const std::string base = folder.Path().string();
    const Variables cases[] = {
        {{"QARVO_HOME", base + "/q"}, {"XDG_DATA_HOME", base + "/x"}, {"HOME", base + "/h"}},
        {{"XDG_DATA_HOME", base + "/x"}, {"HOME", base + "/h"}},
        {{"XDG_DATA_HOME", "relative"}, {"HOME", base + "/h"}},
        {{"HOME", base + "/h"}},
    };
    for (const auto& variables : cases) {
        test_support::ScopedSettings installed(ResolveGameSettings(LookupIn(variables)));
        PreferenceStore& preferences = PreferenceStore::Shared();
        preferences.SetString("probe", "1");
        const auto store = OpenDocumentStore(InstalledGameSettings());
        ASSERT_TRUE(std::filesystem::exists(preferences.File()));
        const auto folderOfStore = InstalledGameSettings().EmbeddedStoreFile().parent_path();
        EXPECT_TRUE(std::filesystem::exists(folderOfStore / "qarvo.db"));
        EXPECT_EQ(preferences.File().parent_path(), folderOfStore);
    }
}

TEST(InstalledSettings, SharedStoresFollowANewInstall) {
    test_support::TemporaryFolder home;
    PreferenceStore& before = PreferenceStore::Shared();
    {
        test_support::ScopedSettings installed([&home](GameSettings& settings) { settings.userDataFolder = home.Path(); });
        EXPECT_EQ(PreferenceStore::Shared().File(), home.Path() / "prefs.json");
        EXPECT_EQ(before.File().parent_path(), test_support::DefaultTestSettings().userDataFolder);
    }
    EXPECT_EQ(PreferenceStore::Shared().File(), test_support::DefaultTestSettings().PreferencesFile());
}

}  // namespace
}  // namespace platform
