#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/entry_bootstrap.h"
#include "app/game_context.h"
#include "app/loading_context.h"
#include "app/loading_page.h"
#include "cloud/server_type.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "player/db/server_version.h"
#include "support/temporary_folder.h"
#include "support/test_settings.h"
#include "support/wait_until.h"
#include "ui/message_box/message_box.h"
#include "ui/message_box/privacy_consent_popup.h"

namespace entry_test {

// A loading context that notes every start-up step reported to it.
class RecordingContext : public LoadingContext {
public:
    explicit RecordingContext(std::vector<EntryToLobbyStep>& steps) : LoadingContext(LoadingType::EntryToLobby), steps_(steps) {}
    void SetEntryToLobbyStep(EntryToLobbyStep step) override {
        steps_.push_back(step);
        LoadingContext::SetEntryToLobbyStep(step);
    }

private:
    std::vector<EntryToLobbyStep>& steps_;
};

// A loading page that shows a recording context in place of the one it is given, and lets it go
// once its progress is done.
class RecordingPage : public ILoadingPage {
public:
    RecordingPage() { Install(this); }
    ~RecordingPage() override { Uninstall(this); }
    void Show(std::shared_ptr<LoadingContext> /*context*/) override {
        ++shows;
        context_ = std::make_shared<RecordingContext>(steps);
    }
    std::shared_ptr<LoadingContext> Context() const override { return context_ && !context_->IsDone() ? context_ : nullptr; }
    void SetVerision(std::string version) override { this->version = std::move(version); }

    std::vector<EntryToLobbyStep> steps;
    std::string version;
    int shows = 0;

private:
    std::shared_ptr<LoadingContext> context_;
};

// Start-up as the game runs it, headless, on an embedded store of the test's own (in a user-data
// folder of its own) that is provisioned with the given version document: the game as the program
// assembles it, over the shipped content and texts. The shell's statics start as at a first launch.
class StartUpTest : public testing::Test {
protected:
    StartUpTest();
    ~StartUpTest() override;

    // Provisions an environment of the store with this version document (Dev skips the version check).
    void Provision(const QARVO::Model::DB::ServerVersion& version, ServerType environment = ServerType::Dev);
    void Provision();
    // Builds the shell and loads the entry scene of the environment.
    void Start(ServerType environment = ServerType::Dev);
    // As a restart of the program on the same store and preferences.
    void Restart();
    // Frames until the condition holds; fails, naming `what`, after test_support::kWaitCap of real
    // time: the loads run on worker threads at their own pace, however fast the frames go.
    template <class Condition>
    testing::AssertionResult WaitUntil(Condition done, std::string_view what) {
        return test_support::WaitUntil(done, what, [this] { loop_->RunFrames(1, 1.0 / 60); });
    }
    // Frames in which something a test looks for must not happen.
    void RunFrames(int count) { loop_->RunFrames(count, 1.0 / 60); }
    bool LobbyEntered() const;
    testing::AssertionResult WaitForLobby() { return WaitUntil([this] { return LobbyEntered(); }, "the lobby"); }
    // The message box on top of the stack, or nullptr.
    static UI::MessageBox* TopMessageBox();
    static UI::PrivacyConsentPopup* PrivacyPopup();
    const EntryPoint::EntryBootstrap* Bootstrap() const;

    platform::ScopedLogCapture log;
    // The run's game context, made afresh by a restart as a new process would.
    std::optional<GameContext> game_;
    test_support::TemporaryFolder home_;
    test_support::ScopedSettings settings_;
    std::unique_ptr<platform::GameLoop> loop_;
    std::unique_ptr<RecordingPage> page_;
    std::vector<std::string> openedUrls_;

private:
    void ResetShell();
};

}  // namespace entry_test
