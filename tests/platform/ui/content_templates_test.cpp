#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "platform/ui/templates/ui_template.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

using ContentTemplates = UiFixture;

TEST_F(ContentTemplates, EveryTemplateLoadsAndBindsWithoutAnError) {
    const auto keys = UiTemplates::AllKeys();
    ASSERT_FALSE(keys.empty()) << "no templates in " << UiTemplates::Folder();
    for (const std::string& key : keys) {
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
