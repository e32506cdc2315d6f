/*
 * Tests drawing from a gacha event: what a draw costs, how the draw limit is kept, and what is
 * granted and announced. Each test sets the held coins and the draw counter, calls the service
 * through the fixture, and compares cache and store with the reward heard on the event bus. A
 * refused draw must leave coins and counter as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/event/gacha_event_service.h"
#include "services/support/claims_fixture.h"

namespace {

using QARVO::Server::Service::GachaEventService;

// Hears the granted draws.
class GachaAnnouncements : public QARVO::EventDisp::EventSubscriber {
public:
    // Registers on construction, so the fixture's instance hears events from the start of a test
    // until its members are destroyed.
    GachaAnnouncements() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~GachaAnnouncements() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        // One list serves all instances; self tells the handler which one to record into.
        static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList().On(
            QARVO::EventDisp::EventDpType::OnRewardEventGacha,
            [](GachaAnnouncements& self, std::shared_ptr<QARVO::EventDisp::OnRewardEventGachaParam> param) {
                self.rewards.push_back(param->RewardInfo);
            });
        return handlers;
    }

    std::vector<std::shared_ptr<QARVO::StaticData::RewardInfo>> rewards;
};

// The running event "Event_Gacha" costs 2 "mat_tk_sanctuary" per draw, up to 12 draws; its
// draws give weapon scrolls or gold. "Event_Gacha_Old" is over.
class GachaDrawTest : public ClaimsTest {
protected:
    static constexpr const char* kCoin = "mat_tk_sanctuary";
    static constexpr const char* kCounter = "GachaEvent_Event_Gacha";

    void Draw(const std::string& eventId, int32_t count) { Run(service.PlayGacha(eventId, count)); }
    // Reads the count from the store, not the cache. An empty result means there is no document,
    // which differs from a stored 0.
    std::optional<int64_t> StoredHeld(const std::string& id) {
        const auto stored = Stored(PlayerDocument("Consume", id));
        if (!stored) return std::nullopt;
        return stored->fields.at("Count").AsInteger();
    }

    GachaEventService service{clock};
    GachaAnnouncements gacha;
};

// Ten draws at 2 coins cost 20, so 25 leave 5, both in the cache and in the store.
TEST_P(GachaDrawTest, TenDrawsSpendTenTimesTheCostAndGrantTenDraws) {
    Hold(kCoin, 25);
    // Starting from zero lets the final gold be compared directly with the announced gold.
    SetGold(0);
    Draw("Event_Gacha", 10);
    EXPECT_EQ(Held(kCoin), 5);
    EXPECT_EQ(StoredHeld(kCoin), 5);
    // The counter counts draws, not calls, so one call for ten draws raises it by 10.
    EXPECT_EQ(CachedValue(kCounter), 10u);
    EXPECT_EQ(StoredValue(kCounter), 10u);
    // The ten draws are announced together as one reward.
    ASSERT_EQ(gacha.rewards.size(), 1u);
    const auto* granted = gacha.rewards[0].get();
    // Each draw gives scrolls or gold; what was announced is what the player gained.
    EXPECT_GT(ConsumeIn(granted, "mat_sc_Weapon") + MoneyIn(granted, MoneyType::Gold), 0);
    EXPECT_EQ(Held("mat_sc_Weapon"), ConsumeIn(granted, "mat_sc_Weapon"));
    EXPECT_EQ(Gold(), MoneyIn(granted, MoneyType::Gold));
    // The result screens show the reward; the service opens no popup of its own.
    EXPECT_TRUE(popups.empty());
}

// Refusals write nothing and announce nothing.
TEST_P(GachaDrawTest, DrawsBeyondTheCoinsTheLimitOrTheEventAreRefused) {
    struct Case {
        const char* name;
        const char* event;
        int32_t held;
        uint64_t drawnBefore;
        int32_t draws;
    };
    // Each row breaks one condition. Ten draws need 20 coins, so 19 fail, and one draw needs 2, so
    // 1 fails. With 3 draws already made, ten more would reach 13, past the limit of 12; the call
    // is refused whole, not cut down to nine.
    const std::vector<Case> cases = {
        {"too few coins for ten", "Event_Gacha", 19, 0, 10},
        {"too few coins for one", "Event_Gacha", 1, 0, 1},
        {"past the limit", "Event_Gacha", 40, 3, 10},
        {"neither one nor ten", "Event_Gacha", 40, 0, 2},
        {"the event is over", "Event_Gacha_Old", 40, 0, 1},
        {"no such event", "Event_Missing", 40, 0, 1},
    };
    for (const Case& c : cases) {
        Hold(kCoin, c.held);
        SetCounter(kCounter, c.drawnBefore);
        Draw(c.event, c.draws);
        EXPECT_EQ(Held(kCoin), c.held) << c.name;
        EXPECT_EQ(StoredHeld(kCoin), c.held) << c.name;
        EXPECT_EQ(CachedValue(kCounter), c.drawnBefore) << c.name;
        // The list is not cleared between cases, because an announcement from any refused draw
        // should fail the test.
        EXPECT_TRUE(gacha.rewards.empty()) << c.name;
    }
}

// The limit is inclusive: from 11, one draw reaches 12 and is granted, and the next is refused.
// Only the granted draw is paid for, so 40 coins become 38.
TEST_P(GachaDrawTest, TheLastDrawsUpToTheLimitAreGranted) {
    Hold(kCoin, 40);
    SetCounter(kCounter, 11);
    Draw("Event_Gacha", 1);
    EXPECT_EQ(CachedValue(kCounter), 12u);
    Draw("Event_Gacha", 1);
    EXPECT_EQ(CachedValue(kCounter), 12u);
    EXPECT_EQ(Held(kCoin), 38);
    EXPECT_EQ(gacha.rewards.size(), 1u);
}

// Repeats both the granted and the refused draws on every backend.
INSTANTIATE_TEST_SUITE_P(Backends, GachaDrawTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
