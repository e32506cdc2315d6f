/*
 * Tests the monthly pass popup over the shipped design tables: what each tier shows, how a daily
 * claim closes the buttons, when they open again, and how the tiers scale in. A tap on a claim
 * button reaches the fixture's hook, which notes the tier, writes the claim time and sends the
 * receive event; the popup and the badge answer that event. Tests that need an earlier claim or
 * another day set the record or the clock before they open the popup.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/static_data/monthly_fee_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "lobby/screens/pass/monthly_fee_popup.h"
#include "lobby/screens/shop/shop_screen_fixture.h"
#include "lobby/shell/red_dot/abstract_red_dot_model.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "platform/ui/ui_node.h"
#include "player/db/time_reward.h"
#include "player/monthly_pass/monthly_fee_helper.h"

namespace {

using QARVO::Lobby::RedDot::RedDotManager;
using QARVO::Lobby::RedDot::RedDotType;
using QARVO::Lobby::Shop::MonthlyFeePopup;

// Stands in for the monthly pass badge and counts its recounts.
class MonthlyBadgeCounter : public QARVO::Lobby::RedDot::AbstractRedDotModel {
public:
    MonthlyBadgeCounter() : AbstractRedDotModel(nullptr) {}
    RedDotType Type() const override { return RedDotType::MonthlyFeeIcon; }
    void Refresh() override { ++Recounts; }
    int Recounts = 0;
};

// Reads the whole file as text. A file that can't be opened raises no error here and gives empty
// text, on which the parse in AddShippedRowsMissingFrom throws.
std::string ShippedDesignTable(const char* name) {
    std::ifstream file(std::filesystem::path(QARVO_SOURCE_DIR) / "content/excel" / (std::string(name) + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped rows of a table keyed by its string Id, but those the test's table has already.
template <class Table>
void AddShippedRowsMissingFrom(const Table& table, const char* name) {
    // Rows are collected first and added in one call, so the lookup sees only what the table held
    // before. For an Id already in the test's table the shipped row is dropped.
    nlohmann::ordered_json kept = nlohmann::ordered_json::array();
    for (const auto& row : nlohmann::ordered_json::parse(ShippedDesignTable(name))) {
        if ((*table)[row.at("Id").get<std::string>()] == nullptr) kept.push_back(row);
    }
    TestStore::AddRows(table, kept.dump());
}

// The popup over the shipped pass tiers, their products and rewards; a claim is written down and
// answered the way the reward service answers it: the claim time recorded, then the event.
class MonthlyFeePopupTest : public ShopScreenFixture {
protected:
    MonthlyFeePopupTest() {
        StaticInfo& store = StaticInfo::Instance();
        // Every row goes in before the first PostInit, so each PostInit finds all of these tables
        // filled. MonthlyFeeInfos takes its shipped rows unfiltered.
        AddShippedRowsMissingFrom(store.MaterialInfo, "MaterialInfo");
        AddShippedRowsMissingFrom(store.BoxInfo, "BoxInfo");
        AddShippedRowsMissingFrom(store.FixedRewardInfo, "FixedRewardInfo");
        AddShippedRowsMissingFrom(store.ProductInfo, "ProductInfo");
        TestStore::AddRows(store.MonthlyFeeInfos, ShippedDesignTable("MonthlyFeeInfo"));
        store.FixedRewardInfo->PostInit();
        store.ProductInfo->PostInit();
        store.MonthlyFeeInfos->PostInit();
        QARVO::Lobby::Shop::ShopScreenNeighbours::Installed().RewardMonthyFeeReward = [this](const QARVO::StaticData::MonthlyFeeInfo* info) {
            claims_.push_back(static_cast<int>(info->Type));
            // The record comes before the event: a listener that redraws on the event would
            // otherwise read the old claim time and show the button as open.
            ClaimedAt(MonthlyFeeHelper::ToEverydayTimeRewardType(info->Type), kNow);
            QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnMonthlyFeeReceive);
        };
        RedDotManager::Instance().RegisterModel(RedDotType::MonthlyFeeIcon, &badge_);
    }
    // The manager was given the address of badge_, a member of this fixture, so it must let go
    // before the member is destroyed.
    ~MonthlyFeePopupTest() override { RedDotManager::Instance().RegisterModel(RedDotType::MonthlyFeeIcon, nullptr); }

    // Stores a claim time under the enum's name, which the record itself carries too. Tiers that
    // map to one reward type share one record, so a claim on Normal also closes Jewel_VIP.
    static void ClaimedAt(TimeRewardType type, platform::DateTime at) {
        const std::string key = platform::EnumToString(type);
        MyInfo::TimeRewards().Set(key, std::make_shared<QARVO::Model::DB::TimeReward>(key, at));
    }

    // The settle time, in seconds, runs after the popup appears. The default of 1 outlasts the
    // opening animation, so the tiers are tested at rest; 0 returns with the scales still at their
    // start, for a test that steps the animation itself.
    MonthlyFeePopup* Open(double settle = 1) {
        MonthlyFeePopup::Show();
        EXPECT_TRUE(WaitUntil([] { return MonthlyFeePopup::Instance != nullptr; }, "the monthly fee popup"));
        if (settle > 0) driver_->AdvanceSeconds(settle);
        return MonthlyFeePopup::Instance;
    }
    static platform::SceneObject& Tier(const char* tier, const std::string& path = "") {
        const std::string full = std::string("PopupCanvas/MonthlyFeePopup/Panel/Tiers/") + tier + (path.empty() ? "" : "/" + path);
        platform::SceneObject* node = platform::FindNodeInScene(full);
        EXPECT_NE(node, nullptr) << full;
        return *node;
    }
    static bool ClaimOpen(const char* tier) {
        const auto* button = Tier(tier, "Daily/Claim").GetComponent<UI::QvButton>();
        return button->Enabled() && button->Interactable();
    }
    static bool DailyMarked(const char* tier) { return Tier(tier, "Daily/Reward/Layout/Received").ActiveSelf(); }
    static std::string TierText(const char* tier, const char* path) { return Tier(tier, path).GetComponent<::QvText>()->GetText(); }

    std::vector<int> claims_;
    MonthlyBadgeCounter badge_;
};

TEST_F(MonthlyFeePopupTest, EveryTierShowsItsPerksBundleAndDailyReward) {
    ASSERT_NE(Open(), nullptr);
    struct Expect {
        const char* tier;
        const char* gold;
        const char* stamina;
        size_t stats;  // stat lines of the template, one per stat of the tier
        size_t bundleCells;
    };
    const std::vector<Expect> expects = {
        {"Normal", "Gold income +10%", "Max stamina +10", 1, 2},
        {"Premium", "Gold income +20%", "Max stamina +20", 2, 3},
        {"Jewel_VIP", "Gold income +30%", "Max stamina +30", 2, 3},
        {"Jewel_VVIP", "Gold income +50%", "Max stamina +50", 2, 3},
    };
    for (const Expect& e : expects) {
        EXPECT_EQ(TierText(e.tier, "GoldIncome"), e.gold) << e.tier;
        EXPECT_EQ(TierText(e.tier, "MaxStamina"), e.stamina) << e.tier;
        for (size_t line = 1; line <= e.stats; ++line) {
            EXPECT_FALSE(TierText(e.tier, ("Stat" + std::to_string(line) + "/Value").c_str()).empty()) << e.tier << " line " << line;
        }
        size_t shown = 0;
        // Inactive cells are skipped, so the count covers just the cells switched on. These carry
        // the received mark although the daily reward is still unclaimed: bundle and daily reward
        // are marked separately.
        for (platform::SceneObject* cell : Tier(e.tier, "Bundle/Cells").Children()) {
            if (!cell->ActiveSelf()) continue;
            ++shown;
            EXPECT_TRUE(platform::FindNode(*cell, "Layout/Received")->ActiveSelf()) << e.tier;
        }
        EXPECT_EQ(shown, e.bundleCells) << e.tier;
        EXPECT_TRUE(ClaimOpen(e.tier)) << e.tier;
        EXPECT_FALSE(DailyMarked(e.tier)) << e.tier;
    }
}

// Normal and both jewel tiers keep one daily record between them, Premium its own.
TEST_F(MonthlyFeePopupTest, AClaimRedrawsEveryTierAndTheBadge) {
    ASSERT_NE(Open(), nullptr);
    const int recountsBefore = badge_.Recounts;
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/MonthlyFeePopup/Panel/Tiers/Normal/Daily/Claim"));
    EXPECT_EQ(claims_, (std::vector<int>{0}));
    EXPECT_EQ(badge_.Recounts - recountsBefore, 1);
    for (const char* tier : {"Normal", "Jewel_VIP", "Jewel_VVIP"}) {
        EXPECT_FALSE(ClaimOpen(tier)) << tier;
        EXPECT_TRUE(DailyMarked(tier)) << tier;
    }
    EXPECT_TRUE(ClaimOpen("Premium"));
    EXPECT_FALSE(DailyMarked("Premium"));
    // The click's own result is left unchecked, since the shared record has closed this button;
    // what counts is that no second claim reaches the hook.
    driver_->ClickNode("PopupCanvas/MonthlyFeePopup/Panel/Tiers/Jewel_VIP/Daily/Claim");
    EXPECT_EQ(claims_.size(), 1u);
}

TEST_F(MonthlyFeePopupTest, ATierClaimedTodayOpensAgainAfterTheNextReset) {
    ClaimedAt(TimeRewardType::MonthlyFeePremium_Reward, platform::DateTime{2026, 6, 10, 0, 30, 0, platform::DateTimeKind::Utc});
    MonthlyFeePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(ClaimOpen("Premium"));
    EXPECT_TRUE(DailyMarked("Premium"));
    EXPECT_TRUE(ClaimOpen("Normal"));
    // Open waits for a non-null Instance, so the old popup has to be gone first; otherwise the
    // wait would end at once on it.
    popup->Close();
    driver_->AdvanceSeconds(1);
    ASSERT_EQ(MonthlyFeePopup::Instance, nullptr);

    // From 00:30 on 10 June to 00:05 on 11 June is 23 h 35 min, so the tier opens by the daily
    // reset and not after a full 24 hours.
    GameManager::Instance().SetServerUtcTime(platform::DateTime{2026, 6, 11, 0, 5, 0, platform::DateTimeKind::Utc}, 0);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(ClaimOpen("Premium"));
    EXPECT_FALSE(DailyMarked("Premium"));
}

// Each tier scales up over 0.2 s, the next one 0.1 s later, and the terms button last.
TEST_F(MonthlyFeePopupTest, TheTiersAndTermsPopInOneAfterAnother) {
    ASSERT_NE(Open(0), nullptr);
    auto scale = [](const std::string& path) {
        return platform::FindNodeInScene("PopupCanvas/MonthlyFeePopup/Panel/" + path)->GetTransform().LocalScale().x;
    };
    const std::vector<std::string> order = {"Tiers/Normal", "Tiers/Premium", "Tiers/Jewel_VIP", "Tiers/Jewel_VVIP", "Terms"};
    for (const std::string& path : order) EXPECT_FLOAT_EQ(scale(path), 0) << path;
    // With starts 0.1 s apart, 0.25 s finds Normal done since 0.2, Premium and Jewel_VIP (started
    // at 0.1 and 0.2) under way, and Jewel_VVIP, due at 0.3, still at 0. The next step brings the
    // total to 0.65 s, past the end of them all.
    driver_->AdvanceSeconds(0.25);
    EXPECT_FLOAT_EQ(scale(order[0]), 1);
    EXPECT_GT(scale(order[1]), 0);
    EXPECT_GT(scale(order[2]), 0);
    EXPECT_FLOAT_EQ(scale(order[3]), 0);
    EXPECT_FLOAT_EQ(scale(order[4]), 0);
    driver_->AdvanceSeconds(0.4);
    for (const std::string& path : order) EXPECT_FLOAT_EQ(scale(path), 1) << path;
}

TEST_F(MonthlyFeePopupTest, GoldenTiers) {
    // Only Premium has a claim, so the one picture holds both a received and an open daily reward.
    ClaimedAt(TimeRewardType::MonthlyFeePremium_Reward, platform::DateTime{2026, 6, 10, 8, 0, 0, platform::DateTimeKind::Utc});
    MakeBackdrop();
    ASSERT_NE(Open(), nullptr);
    ExpectScreen("monthly_fee_popup");
}

}  // namespace
