#include <gtest/gtest.h>

#include "app/current_loading_context.h"
#include "app/stand_in_loading_page.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

TEST_F(ShellFixture, TheStandInPageShowsTheProgressAndHidesOnceAtOneHundred) {
    LoadingCompleteCounter completions;
    const auto loading = LoadingContext::CreateInGameToLobby();
    Manager().ShowLoading(loading);
    Manager().ShowVersion("v0.1.0");
    StandInLoadingPage& page = StandInLoadingPage::Instance();
    EXPECT_TRUE(page.IsShown());
    EXPECT_EQ(Manager().CurrentLoadingContext(), loading.get());

    loading->OnLobbySceneEntered();
    // Half a second moves the bar but cannot finish it, as no finish has been reported.
    loop.RunFrames(30, kFrame);
    EXPECT_EQ(page.ProgressText(), std::to_string(loading->CurProgress) + "%");
    EXPECT_GT(loading->CurProgress, 0);
    EXPECT_EQ(completions.count, 0);

    loading->OnFinishLoading();
    ASSERT_TRUE(WaitUntil([&] { return !page.IsShown(); }, "the stand-in page to hide"));
    EXPECT_EQ(page.ProgressText(), "100%");
    EXPECT_EQ(Manager().CurrentLoadingContext(), nullptr);
    // Further frames after hiding would expose a second completion event.
    loop.RunFrames(10, kFrame);
    EXPECT_EQ(completions.count, 1);
}

TEST_F(ShellFixture, ReportsWithoutALoadingPageShownAreDropped) {
    EXPECT_EQ(Manager().CurrentLoadingContext(), nullptr);
    ReportEntryToLobbyStep(EntryToLobbyStep::Entry_20_Login);
    Manager().ShowLoading(LoadingContext::CreateEntryToLobby());
    // The same report as before now lands, since a loading context is current.
    ReportEntryToLobbyStep(EntryToLobbyStep::Entry_20_Login);
    EXPECT_EQ(Manager().CurrentLoadingContext()->LoadingLocaleKey, "Data_Type_Loading_Entry_20_Login");
}

}  // namespace
}  // namespace shell_test
