#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/online/adverts.h"
#include "platform/online/analytics_platform.h"
#include "platform/scene/game_loop.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/cloudvane_analytics_manager.h"
#include "services/analytics/runtix_event.h"

namespace {

using platform::online::AnalyticsPlatform;
using platform::online::DependencyStatus;

// Reads the log back, one JSON object per line. A log file that does not exist gives an empty
// list, which is what a test that expects no events relies on; a malformed line throws and fails
// the test.
std::vector<nlohmann::json> LoggedEvents() {
    std::vector<nlohmann::json> events;
    std::ifstream in(AnalyticsPlatform::LogFile());
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

class AnalyticsTest : public testing::Test {
protected:
    // Deletes the log and releases the manager, so events and start-up state from an earlier test
    // do not count here. Removing a file that is not there is no error.
    AnalyticsTest() {
        std::filesystem::remove(AnalyticsPlatform::LogFile());
        CloudvaneAnalyticsManager::Instance().Release();
    }
    ~AnalyticsTest() override {
        // The dependency status outlives the test, so a failed one must not reach the next.
        AnalyticsPlatform::SetDependencyStatus(DependencyStatus::Available);
        CloudvaneAnalyticsManager::Instance().Release();
    }
    platform::GameLoop loop_;
};

TEST_F(AnalyticsTest, EventsBeforeTheDependencyCheckAreLostAndLaterOnesAreJsonLines) {
    CloudvaneAnalyticsManager& analytics = CloudvaneAnalyticsManager::Instance();
    // Logged before Init, so it must be missing from the file: of three events two are expected.
    analytics.LogEvent("LogIn");
    analytics.Init();
    // Init does not finish the dependency check by itself; these frames let it complete.
    loop_.RunFrames(2, 1.0 / 60);
    analytics.LogEvent("NewAccount");
    analytics.LogEvent("Purchase_Box", "count", 3);
    const auto events = LoggedEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0]["name"], "NewAccount");
    EXPECT_EQ(events[1]["name"], "Purchase_Box");
    EXPECT_EQ(events[1]["params"]["count"], 3);
    EXPECT_TRUE(events[0].contains("time"));
}

TEST_F(AnalyticsTest, AFailedDependencyCheckDropsEveryEvent) {
    AnalyticsPlatform::SetDependencyStatus(DependencyStatus::UnavailableMissing);
    CloudvaneAnalyticsManager::Instance().Init();
    loop_.RunFrames(2, 1.0 / 60);
    CloudvaneAnalyticsManager::Instance().LogEvent("LogIn");
    EXPECT_TRUE(LoggedEvents().empty());
}

TEST_F(AnalyticsTest, CharacterLevelUpsAreLoggedAtMultiplesOfFifteen) {
    CloudvaneAnalyticsManager::Instance().Init();
    loop_.RunFrames(2, 1.0 / 60);
    // 30 and 45 are multiples of 15 and are logged. 14, 16 and 29 lie next to a multiple and are
    // not, which catches a limit that is off by one.
    for (int level : {14, 16, 29, 30, 45}) CloudvaneAnalyticsManager::Instance().LogEventCharacterLevelUp("Hero_3", level);
    const auto events = LoggedEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0]["name"], "Char_LvUp_IDHero_3_30");
    EXPECT_EQ(events[1]["name"], "Char_LvUp_IDHero_3_45");
}

class AdvertsTest : public testing::Test {
protected:
    // Consent answers are process-wide settings; a test that changes them would otherwise decide
    // the outcome of later ones.
    ~AdvertsTest() override {
        platform::online::ConsentService::SetUpdateError(std::nullopt);
        platform::online::ConsentService::SetCanRequestAds(true);
    }
    QARVO::VendraAds::AdsManager& Ads() { return QARVO::VendraAds::AdsManager::Instance(); }
    void Consent() {
        // The consent flow is a routine, so starting it is not enough: the five frames carry it to
        // its end or to the point where it stops.
        Ads().StartRoutine(Ads().InitConsent());
        loop_.RunFrames(5, 1.0 / 60);
    }
    platform::GameLoop loop_;
};

TEST_F(AdvertsTest, ShowAdGrantsInsideTheCallAndIgnoresNoCallback) {
    int granted = 0;
    // No frame is run before the check, so the reward must be granted before ShowAd returns.
    Ads().ShowAd([&granted] { ++granted; });
    EXPECT_EQ(granted, 1);
    Ads().ShowAd(nullptr);
    EXPECT_FALSE(QARVO::VendraAds::AdsManager::IsShowing);
}

TEST_F(AdvertsTest, ConsentInitialisesTheChildDirectedPlatformOnce) {
    Consent();
    EXPECT_TRUE(Ads().IsInitialized());
    const auto& configuration = platform::online::AdvertPlatform::Configuration();
    EXPECT_TRUE(configuration.tagForChildDirectedTreatment);
    EXPECT_TRUE(configuration.tagForUnderAgeOfConsent);
    EXPECT_EQ(configuration.maxAdContentRating, "PG");
}

TEST_F(AdvertsTest, AConsentErrorLeavesAdvertsOffForTheRun) {
    platform::online::ConsentService::SetUpdateError("no consent service");
    Consent();
    EXPECT_FALSE(Ads().IsInitialized());
    // After an error the manager still counts as initialising, unlike after a refusal, where both
    // flags are false and the flow can start again.
    EXPECT_TRUE(Ads().IsInitializing()) << "stuck: not started again in this run";
}

TEST_F(AdvertsTest, ARefusalLetsTheFlowStartAgain) {
    platform::online::ConsentService::SetCanRequestAds(false);
    Consent();
    EXPECT_FALSE(Ads().IsInitialized());
    EXPECT_FALSE(Ads().IsInitializing());
}

TEST_F(AdvertsTest, TheLobbyPreloadsOneAdvertOncePerRun) {
    // The load count is a running total for the process, so the test compares the difference and
    // not the count itself.
    const int before = platform::online::AdvertPlatform::LoadCount();
    Ads().PreLoadAds(1);
    loop_.RunFrames(2, 1.0 / 60);
    // The second request must add neither a load nor a slot.
    Ads().PreLoadAds(1);
    loop_.RunFrames(2, 1.0 / 60);
    EXPECT_EQ(platform::online::AdvertPlatform::LoadCount() - before, 1);
    ASSERT_EQ(Ads().Slots().size(), 1U);
    EXPECT_TRUE(Ads().Slots().front()->Ready());
}

TEST(RuntixEventTest, AutomaticOptionsAreStoredBeforeTheirHandlersRun) {
    platform::GameLoop loop;
    RuntixEvent& events = RuntixEvent::Instance();
    std::vector<bool> seen;
    const auto id = events.AutoPlaySkillSettingEvent.Add(
        [&seen](bool) { seen.push_back(PlayerPrefsManager::Get<bool>(PlayerPrefsKey::User::AutoPlaySkill, false)); });
    events.SetAutoPlaySkill(true);
    events.AutoPlaySkillSettingEvent.Remove(id);
    // The handler is gone by now, so this change must leave no second entry in the list.
    events.SetAutoPlaySkill(false);
    EXPECT_EQ(seen, std::vector<bool>{true});

    std::vector<bool> pauses;
    events.ApplicationPauseEvent.Add([&pauses](bool paused) { pauses.push_back(paused); });
    loop.RunFrames(1, 1.0 / 60);
    loop.SetPaused(true);
    loop.SetPaused(false);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

}  // namespace
