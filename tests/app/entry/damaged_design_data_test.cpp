/*
 * Checks what start-up does when a design table is cut off in the middle. A temporary content
 * folder stands in for the shipped one, and the settings are pointed at it before the shell
 * starts. One test follows the stop through its message box to the quit, the other the unattended
 * run that quits with no box.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/entry/entry_bootstrap.h"
#include "start_up_fixture.h"
#include "support/temporary_folder.h"
#include "support/test_settings.h"

namespace entry_test {
namespace {

// The shipped content, linked file by file, with the first half of one design table only.
class ContentWithCutTable {
public:
    // The excel folder is made as a real directory and only its files are linked; with the folder
    // itself linked, writing the cut table would go into the shipped content.
    explicit ContentWithCutTable(const std::string& table) {
        const std::filesystem::path shipped = platform::InstalledGameSettings().contentRoot;
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            if (entry.path().filename() != "excel") std::filesystem::create_directory_symlink(entry.path(), Root() / entry.path().filename());
        }
        std::filesystem::create_directory(Root() / "excel");
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "excel")) {
            const std::filesystem::path copy = Root() / "excel" / entry.path().filename();
            // Compared without the extension, so the caller passes the bare table name.
            if (entry.path().stem() != table) {
                std::filesystem::create_symlink(entry.path(), copy);
                continue;
            }
            std::ifstream in(entry.path(), std::ios::binary);
            // The extra parentheses around the first argument keep this from being parsed as a
            // function declaration.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Cuts by bytes, 1001 becoming 500, wherever that falls in a row. The temporary stream
            // closes at the end of the statement, so the file is complete before anyone reads it.
            std::ofstream(copy, std::ios::binary) << text.substr(0, text.size() / 2);
        }
    }
    std::filesystem::path Root() const { return folder_.Path(); }

private:
    test_support::TemporaryFolder folder_;
};

class DamagedDesignDataTest : public StartUpTest {
protected:
    // Must stay declared before contentSettings_: its constructor reads the shipped content root
    // while that is still in force, and the override then needs the finished folder. Destruction
    // runs the other way round, so the settings go back before the folder goes.
    ContentWithCutTable content_{"MapDetailInfo"};
    test_support::ScopedSettings contentSettings_ = test_support::ScopedSettings::WithContent(content_.Root());
};

TEST_F(DamagedDesignDataTest, AHalfTableStopsStartUpWithAMessageNamingTheTableAndRowWhoseOkEndsTheGame) {
    Provision();
    Start();
    ASSERT_TRUE(WaitUntil([] { return TopMessageBox() != nullptr; }, "the message box of the stop"));
    ASSERT_TRUE(EntryPoint::EntryBootstrap::StopReason.has_value());
    EXPECT_NE(EntryPoint::EntryBootstrap::StopReason->find("MapDetailInfo at row "), std::string::npos) << *EntryPoint::EntryBootstrap::StopReason;
    EXPECT_FALSE(Bootstrap()->IsSuccess);
    // Checked before the click below, so a quit that came along with the box would fail here.
    EXPECT_FALSE(loop_->QuitRequested()) << "the player reads the message first";
    TopMessageBox()->OnOkButtonDown();
    EXPECT_TRUE(WaitUntil([this] { return loop_->QuitRequested(); }, "the quit"));
    EXPECT_FALSE(LobbyEntered());
}

TEST_F(DamagedDesignDataTest, ARunNobodyWatchesEndsAtTheStopWithoutABox) {
    // Set before Start so that it already holds when the stop is reached; no button is pressed in
    // this test.
    EntryPoint::EntryBootstrap::EndRunOnStop = true;
    Provision();
    Start();
    ASSERT_TRUE(WaitUntil([this] { return loop_->QuitRequested(); }, "the quit"));
    ASSERT_TRUE(EntryPoint::EntryBootstrap::StopReason.has_value());
    EXPECT_NE(EntryPoint::EntryBootstrap::StopReason->find("MapDetailInfo"), std::string::npos);
    EXPECT_EQ(TopMessageBox(), nullptr);
}

}  // namespace
}  // namespace entry_test
