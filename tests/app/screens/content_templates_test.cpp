/*
 * Builds templates and expects each build to give a node tree and log no error. One test walks the
 * keys the template registry knows; the other walks the files of the Prefabs resource folder and
 * parses their text itself. Both hand the parsed template to one shared check, after the
 * constructor has registered the lobby and result component types on top of those the base fixture
 * registers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "battle/view/result/result_component_types.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "platform/core/log.h"
#include "platform/ui/templates/ui_template.h"

namespace {

// The content ships the lobby's and the battle result's templates beside the shell's, so all their
// components are known.
class ShippedTemplates : public AppUiFixture {
protected:
    ShippedTemplates() {
        QARVO::Lobby::RegisterComponentTypes();
        QARVO::Play::View::RegisterResultComponentTypes();
    }

    static void ExpectBuildsCleanly(const std::string& key, const std::shared_ptr<const platform::UiTemplate>& parsed) {
        platform::ScopedLogCapture log;
        // ASSERT_NE leaves just this helper, so the caller's loop still goes on to the next
        // template.
        ASSERT_NE(parsed, nullptr) << key;
        EXPECT_NE(parsed->Instantiate(nullptr), nullptr) << key;
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, platform::LogLevel::Error) << key << ": " << entry.message;
    }
};

TEST_F(ShippedTemplates, EveryUiTemplateLoadsAndBindsWithoutAnError) {
    const auto keys = platform::UiTemplates::AllKeys();
    // With no keys the loop below would pass without checking a template.
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) ExpectBuildsCleanly(key, platform::UiTemplates::Find(key));
}

TEST_F(ShippedTemplates, EveryBuiltInTemplateLoadsAndBindsWithoutAnError) {
    const auto folder = platform::Resources::Shared().Root() / "Prefabs";
    size_t found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Load takes the resource name without its extension, so the stem is used.
        const std::string name = entry.path().stem().string();
        const auto asset = platform::Resources::Shared().Load<platform::ObjectTemplate>("Prefabs/" + name);
        ASSERT_NE(asset, nullptr) << name;
        ExpectBuildsCleanly(name, platform::UiTemplate::Parse(name, asset->Text()));
        ++found;
    }
    // A lower bound, so that a new template needs no change here while a nearly empty folder still
    // fails.
    EXPECT_GE(found, 4u);
}

}  // namespace
