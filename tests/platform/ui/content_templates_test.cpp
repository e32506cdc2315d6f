#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "platform/ui/templates/ui_template.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

using ContentTemplates = UiFixture;

// The toolkit's own templates, built of the toolkit's widgets alone; the game's templates name the
// game's widgets too and are checked with those registered (tests/app/screens).
TEST_F(ContentTemplates, EveryDemoTemplateLoadsAndBindsWithoutAnError) {
    const auto keys = UiTemplates::AllKeys();
    ASSERT_FALSE(keys.empty()) << "no templates in " << UiTemplates::Folder();
    for (const std::string& key : keys) {
        if (!key.starts_with("Demo/")) continue;
        ScopedLogCapture log;
        const auto parsed = UiTemplates::Find(key);
        ASSERT_NE(parsed, nullptr) << key;
        EXPECT_NE(parsed->Instantiate(nullptr), nullptr) << key;
        for (const auto& entry : log.Entries()) {
            EXPECT_NE(entry.level, LogLevel::Error) << key << ": " << entry.message;
        }
    }
}

}  // namespace
