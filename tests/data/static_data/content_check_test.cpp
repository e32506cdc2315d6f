/*
 * Runs the whole design data load over a temporary copy of the shipped content and checks either
 * the linked tables or the error it ends with. SetUp fills the copy, Break may then alter one row,
 * and Load drives the asynchronous load frame by frame until it finishes. The order matters: a row
 * must be broken before Load reads the tables. Results are read from the StaticInfo singleton,
 * which Load initialises anew for each test. The parameterised suite breaks one reward id per case
 * and expects the load to name the table and the row.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "data/static_data/event_info.h"
#include "data/static_data/random_reward_info.h"
#include "data/static_data/stack_point_event_info.h"
#include "data/store/static_info.h"
#include "data/support/design_content.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"
#include "support/test_settings.h"

namespace {

// QARVO_TEST_DIR is a compile-time definition; the content folder is looked for three levels above
// it.
const std::filesystem::path kShippedContent = std::filesystem::path(QARVO_TEST_DIR) / ".." / ".." / ".." / "content";

// A copy of the shipped content, loaded whole by the design data store as start-up loads it.
class ContentCheck : public testing::Test {
protected:
    void SetUp() override {
        // The packed resources are read from the shipped content; only the labelled assets are copied.
        test_support::InstallContentRoot(kShippedContent);
        // Top-level entries are copied one by one so that Resources can be left out. The tests
        // edit the copy, so the shipped files stay as they were.
        for (const auto& entry : std::filesystem::directory_iterator(kShippedContent)) {
            if (entry.path().filename() == "Resources") continue;
            std::filesystem::copy(entry.path(), content_.Root() / entry.path().filename(),
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
    }

    // Sets `member` of the row `rowId` of a table file of the copy to `value`.
    void Break(const std::string& table, const std::string& rowId, const std::string& member, const std::string& value) {
        const auto file = content_.Root() / "excel" / (table + ".json");
        // Parsing throws when the file is missing or is not valid JSON, so a mistyped table name
        // ends the test here, before anything is written.
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(file));
        bool found = false;
        for (auto& row : rows) {
            // A row without an Id member compares as an empty string and is skipped. The scan does
            // not stop at the first match, so rows that share the id are changed together.
            if (row.value("Id", "") != rowId) continue;
            row[member] = value;
            found = true;
        }
        // A fatal assertion leaves only this function: the file stays unwritten and the test is
        // marked failed, but the caller runs on to its Load.
        ASSERT_TRUE(found) << table << " has no row " << rowId;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load can open the file.
        std::ofstream(file) << rows.dump(1);
    }

    // The error the whole load ended with; "" when it succeeded.
    std::string Load() {
        // Load returns a string, and the fatal ASSERT macros need a void function, so the checks
        // in here are the non-fatal kind.
        EXPECT_TRUE(content_.InstallAssetService(loop_));
        StaticInfo& store = StaticInfo::Instance();
        store.InitInfo();
        // The routine holds its own shares of both results, so they are not tied to the locals of
        // this call if the wait below gives up first.
        auto failure = std::make_shared<std::string>();
        auto done = std::make_shared<bool>(false);
        auto& host = platform::SceneObject::Create("content loader").AddComponent<platform::Component>();
        host.StartRoutine([&store, failure, done]() -> platform::FrameRoutine {
            try {
                // A failure of the nested load is rethrown at this co_yield, which is why the try
                // block surrounds it. The done flag is set after the handler, so a failed load
                // ends the wait as well.
                co_yield store.InitExcelData();
            } catch (const std::exception& error) {
                *failure = error.what();
            }
            *done = true;
        });
        // A guard against a load that never ends, not a measure of its speed.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!*done && std::chrono::steady_clock::now() < giveUp) {
            // Each pass advances the game by one frame of a sixtieth of a second; the short sleep
            // after it lets other threads run between frames.
            loop_.RunFrames(1, 1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_TRUE(*done) << "the load did not end";
        return *failure;
    }

    // Members are destroyed in reverse order, so the loop outlives the content declared after it.
    platform::GameLoop loop_;
    DesignContent content_;
};

TEST_F(ContentCheck, TheShippedContentLoadsAndVerifies) {
    EXPECT_EQ(Load(), "");
    const StaticInfo& store = StaticInfo::Instance();
    EXPECT_TRUE(store.IsInitialized());
    EXPECT_FALSE(store.LoadFailure().has_value());
    EXPECT_GE(store.Characters().Size(), 6u);
    EXPECT_EQ(store.SortedMapsByGroupType().Find(MapGroupType::Chapter_1)->Size(), 120u);
    EXPECT_EQ(store.SortedMapsByGroupType().Find(MapGroupType::Chapter_2)->Size(), 20u);
}

// The gacha table is loaded with the others, its rows linked to their event and draw table.
TEST_F(ContentCheck, TheGachaEventFindsItsEventAndDrawTable) {
    EXPECT_EQ(Load(), "");
    const StaticInfo& store = StaticInfo::Instance();
    ASSERT_TRUE(store.GachaEventInfo);
    const QARVO::StaticData::GachaEventInfo* gacha = (*store.GachaEventInfo)["Event_Gacha"];
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(gacha->GachaEventType, GachaEventType::Capsule);
    ASSERT_NE(gacha->EventInfo, nullptr);
    EXPECT_EQ(gacha->EventInfo->Key(), "Event_Gacha");
    ASSERT_NE(gacha->RandomRewardInfo, nullptr);
    EXPECT_EQ(gacha->RandomRewardInfo->Key(), "gacha_random_parts");
    EXPECT_EQ(gacha->ExchangeItem.Count, 1);
}

// The stack-point steps are loaded with the others, each linked to its event and its reward, and
// the shipped event's steps rise in step order.
TEST_F(ContentCheck, TheStackPointStepsFindTheirEventAndRewards) {
    EXPECT_EQ(Load(), "");
    const StaticInfo& store = StaticInfo::Instance();
    ASSERT_TRUE(store.StackPointEventInfo);
    const QARVO::StaticData::EventInfo* tally = (*store.EventInfo)["6301"];
    ASSERT_NE(tally, nullptr);
    EXPECT_EQ(tally->Type, EventType::StackPoint);
    const auto steps = QARVO::StaticData::StackPointEventInfo::StepsOf(*tally);
    ASSERT_GE(steps.size(), 3u);
    // Starting from 0 makes the first step need at least one point. The comparison is strict, so
    // two steps with the same NeedPoint fail too.
    int32_t before = 0;
    for (const QARVO::StaticData::StackPointEventInfo* step : steps) {
        EXPECT_EQ(step->EventInfo, tally) << step->SubKey;
        ASSERT_NE(step->FixedRewardInfo, nullptr) << step->SubKey;
        EXPECT_EQ(step->FixedRewardInfo->Key(), std::to_string(step->FixedRewardId));
        EXPECT_GT(step->NeedPoint, before) << step->SubKey;
        before = step->NeedPoint;
    }
}

// One case: the table file, the row and the member to overwrite, and the log text expected at the
// end of the error. The log is spelled out in full because its wording differs between tables; the
// one for BoxInfo quotes the box's key.
struct BrokenReward {
    const char* table;
    const char* row;
    const char* member;
    const char* log;
};

class BrokenRewardId : public ContentCheck, public testing::WithParamInterface<BrokenReward> {};

TEST_P(BrokenRewardId, FailsNamingTheTableTheKeyAndTheMissingReward) {
    const BrokenReward& broken = GetParam();
    Break(broken.table, broken.row, broken.member, "Reward_Nowhere");
    platform::ScopedLogCapture log;
    const std::string failure = Load();

    // For the first case the tail is ", Key : Chapter_3, Log : key is not in FixedRewardInfo.
    // FixedReward2Id: Reward_Nowhere". The text between the fixed prefix and this tail is not
    // compared.
    const std::string tail = std::string(", Key : ") + broken.row + ", Log : " + broken.log;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(failure.rfind("Verify failed, ", 0), 0u) << failure;
    // Without this guard the unsigned subtraction below would wrap for a short message, and substr
    // would throw instead of showing the text.
    ASSERT_GE(failure.size(), tail.size()) << failure;
    EXPECT_EQ(failure.substr(failure.size() - tail.size()), tail);
    const StaticInfo& store = StaticInfo::Instance();
    ASSERT_TRUE(store.LoadFailure().has_value());
    EXPECT_EQ(store.LoadFailure()->Table, broken.table);
    EXPECT_EQ(store.LoadFailure()->Key.value_or(""), broken.row);
    EXPECT_FALSE(store.IsInitialized());
    EXPECT_TRUE(log.Contains(broken.log));
}

// The table name becomes the last part of the test name. Such names must be unique within the
// suite, so a second case for the same table needs a different naming rule.
INSTANTIATE_TEST_SUITE_P(
    OneIdBroken, BrokenRewardId,
    testing::Values(
        BrokenReward{"MapDetailInfo", "Chapter_3", "FixedReward2Id", "key is not in FixedRewardInfo. FixedReward2Id: Reward_Nowhere"},
        BrokenReward{"BoxInfo", "box_parts_normal", "RandomRewardId", "key is not in RandomRewardInfo. key: box_parts_normal"},
        BrokenReward{"DailyQuestInfo", "Daily_ClearStage", "FixedRewardId", "key is not in FixedRewardInfo. FixedRewardId: Reward_Nowhere"},
        BrokenReward{"ProductInfo", "Shop_Box_Rune_1", "FixedRewardId", "key is not in FixedRewardInfo. FixedRewardId: Reward_Nowhere"}),
    [](const auto& info) { return std::string(info.param.table); });

}  // namespace
