#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_context.h"
#include "platform/docdb/document.h"
#include "platform/docdb/document_path.h"
#include "platform/core/log.h"
#include "platform/render/render_target.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_test_driver.h"
#include "support/scoped_time_zone.h"
#include "support/temporary_folder.h"
#include "support/test_settings.h"

namespace UI {
class BasePopup;
}

namespace road_test {

// The whole game as `qarvo` starts it, headless on a virtual clock: the entry, lobby and battle scenes
// over the shipped content, an embedded store of the test's own (provisioned as on a first launch) in
// a user-data folder of its own, and the UI laid out over an offscreen target so that a test driver
// can tap it like a finger. As in the headless game nothing is drawn each frame and the privacy notice
// is accepted unattended. Unless a test asks for them, the tutorials count as done, so nothing but the
// test's taps moves the player on.
class RoadFixture : public testing::Test {
public:
    // The lobby is the current scene, its loading page gone and the player's services ready.
    static bool InLobby();
    // The loading page covers the screen (also while it fades out).
    static bool LoadingPageShown();

protected:
    RoadFixture();
    ~RoadFixture() override;

    // Builds the shell and loads the entry scene; with `tutorials`, a new account plays them.
    void Start(bool tutorials = false);
    // Frames until the condition holds, for at most `seconds` of real time: loads run on worker threads
    // at their own pace, however fast the virtual frames go. The virtual clock runs at most
    // kMaxClockSpeedUp times the real one: an idle frame takes microseconds, and unbounded it would
    // pass hours of play while a worker reads the store (stamina refills, the idle lock screen).
    template <class Condition>
    bool RunUntilSoon(Condition done, std::chrono::seconds seconds = std::chrono::seconds(60)) {
        const auto start = std::chrono::steady_clock::now();
        const auto limit = start + seconds;
        double played = 0;
        while (!done() && std::chrono::steady_clock::now() < limit) {
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            if (played > kMaxClockSpeedUp * elapsed.count()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            driver_->AdvanceFrames(1);
            played += platform::UiTestDriver::kFrameSeconds;
        }
        return done();
    }
    static constexpr double kMaxClockSpeedUp = 20;
    // Frames until the lobby is entered and settled, for at most `seconds` of real time, closing what the
    // entry shows as a player would: each attendance popup claims its day's reward by itself, then the
    // player closes the reward and the popup. Settled: the daily refresh armed, today's attendance
    // claimed, no popup left. `attended` tells whether an attendance popup showed.
    bool SettleInLobby(std::chrono::seconds seconds, bool* attended = nullptr);
    // Taps the middle of `node` through hit testing, as a finger would; a failure when its path leads
    // to another node first (a same-named sibling on the way).
    bool Tap(const platform::SceneObject& node);
    // Taps the skip panel or the close button of the popup on top, whichever shows; false with none.
    bool DismissTopPopup();
    // Waits for the popup that presents a newly unlocked hero, checks it shows `characterId`, and closes it
    // as a player would (skip the reveal, then close); false when it did not show or stayed open.
    bool CloseHeroUnlock(const std::string& characterId, std::chrono::seconds seconds);
    // Taps the node at `path` under the popup when it shows.
    bool TapShownNode(const UI::BasePopup& popup, const char* path);
    // The player's stored documents of one kind, read back through the store once every write
    // handed in so far is committed.
    std::vector<platform::Document> Stored(const std::string& kind);
    // One stored document read back the same way; none when it does not exist.
    std::optional<platform::Document> StoredAt(const platform::DocumentPath& path);
    // Every log line, for a failure's message.
    std::string LogText() const;

    platform::ScopedLogCapture log_;
    // The player's day is at its middle: a test plays minutes to hours of virtual time, and a new day
    // begun meanwhile would put the day's attendance between its steps.
    platform::testing::ScopedTimeZone zone_{platform::testing::MiddayZoneNow().c_str()};
    test_support::TemporaryFolder home_;
    test_support::ScopedSettings settings_;
    std::optional<GameContext> game_{std::in_place};
    std::unique_ptr<platform::GameLoop> loop_;
    std::unique_ptr<platform::RenderTarget> target_;
    std::unique_ptr<platform::UiSystem> ui_;
    std::unique_ptr<platform::UiTestDriver> driver_;

private:
    static void ResetShell();
    void Provision();
};

}  // namespace road_test
