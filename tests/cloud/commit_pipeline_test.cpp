/*
 * Checks what happens to queued commits when the store refuses one: the failing commit is held,
 * later commits and reads wait behind it, and a prompt offers to retry or to restart. The failure
 * tests set failNextCommits, start calls without awaiting them, wait for the prompt and answer it
 * through its callbacks. A retry lets the waiting tasks finish in the order handed in, a restart
 * cancels them. The second suite removes the prompt and expects a log entry instead.
 */
#include "cloud/commit_pipeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cloud_fixture.h"
#include "platform/async/task_canceled_error.h"
#include "platform/core/log.h"
#include "player/db/character.h"
#include "player/db/money.h"

namespace cloud_test {
namespace {

using QARVO::Model::DB::Character;
using QARVO::Model::DB::Money;

// A request as the services run it: queue, commit, and only then go on.
platform::Task<void> LevelUpRequest(std::shared_ptr<Character> hero, int32_t level, bool* afterCommit) {
    auto& manager = QARVO::Server::TabulonManager::Instance();
    auto batch = manager.GetBatch();
    hero->Level = level;
    manager.AddSetBatch(&batch, hero);
    manager.AddSetBatch(&batch, std::make_shared<Money>(MoneyType::Gold, level, 0));
    // While the commit is held the coroutine stays suspended here, so the flag set below tells
    // whether anything after the commit ran.
    co_await manager.CommitBatch(&batch);
    *afterCommit = true;
}

class CommitPipelineTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        // Commits are filed under a player's account, so one must be bound before the first Set or
        // batch.
        BindAccount();
    }

    bool StoredHero(const std::string& id) { return StoredHeroLevel(id).has_value(); }
};

TEST_P(CommitPipelineTest, AFailedCommitHoldsItselfAndEveryLaterOneUntilRetried) {
    auto hero = Hero("chara_1", 1);
    bool firstDone = false;
    bool secondDone = false;
    // Only the first attempt is refused. The retry finds the count used up and goes through.
    Store().failNextCommits = 1;
    const auto first = LevelUpRequest(hero, 2, &firstDone);
    const auto second = LevelUpRequest(hero, 3, &secondDone);
    ASSERT_TRUE(WaitForPrompts(1));
    // WaitForPrompts may return before other queued work has run. Settling gives a wrongly
    // released second commit the time to show itself before the checks that nothing happened.
    Settle();

    // Nothing of either batch reached the store, and nothing after either commit ran.
    EXPECT_FALSE(StoredHero("chara_1"));
    EXPECT_FALSE(Stored(PlayerDocument("Money", "Gold")));
    EXPECT_FALSE(firstDone || secondDone);
    EXPECT_TRUE(Pipeline().IsHeld());
    // The held commit still counts as pending, so one held and one waiting make 2.
    EXPECT_EQ(Pipeline().PendingCommits(), 2u);
    // The second commit waits without being tried, so it raises no prompt of its own.
    ASSERT_EQ(Prompt().shown.size(), 1u);

    Prompt().shown[0].retry();
    // Awaiting the second request is enough: it can't finish before the first, which the next
    // check relies on.
    Await(second);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(firstDone && secondDone);
    // In the order handed in: the later batch's state stands.
    EXPECT_EQ(StoredHeroLevel("chara_1"), 3);
    EXPECT_EQ(Stored(PlayerDocument("Money", "Gold"))->fields.at("Free").AsInteger(), 3);
    EXPECT_EQ(Prompt().shown.size(), 1u);
    EXPECT_FALSE(Pipeline().IsHeld());
}

TEST_P(CommitPipelineTest, ARetryThatFailsAgainAsksAgainAndAnOldAnswerDoesNothing) {
    // The first attempt and the first retry use up one failure each, so the second retry succeeds.
    Store().failNextCommits = 2;
    const auto commit = Manager().Set(Hero("chara_1", 1));
    ASSERT_TRUE(WaitForPrompts(1));
    Prompt().shown[0].retry();
    ASSERT_TRUE(WaitForPrompts(2));
    // This prompt was already answered with a retry. Its restart must be ignored, or it would drop
    // the commit that the second prompt is now asking about.
    Prompt().shown[0].restart();
    EXPECT_TRUE(Pipeline().IsHeld());
    EXPECT_EQ(Restarts(), 0);
    Prompt().shown[1].retry();
    EXPECT_TRUE(Await(commit));
    EXPECT_TRUE(StoredHero("chara_1"));
}

TEST_P(CommitPipelineTest, RestartDropsTheWaitingCommitsAndTheReadsBehindThem) {
    Store().failNextCommits = 1;
    const auto held = Manager().Set(Hero("chara_1", 1));
    const auto later = Manager().Set(Hero("chara_2", 1));
    const auto read = Manager().Get<Character>("chara_1");
    ASSERT_TRUE(WaitForPrompts(1));
    Settle();
    EXPECT_FALSE(read.IsCompleted()) << "a read ran ahead of a commit handed in before it";

    Prompt().shown[0].restart();
    // Waits for the restart and the three calls together, so the test assumes no order among them.
    ASSERT_TRUE(platform::MainThread::DrainUntil([&] { return Restarts() > 0 && held.IsCompleted() && later.IsCompleted() && read.IsCompleted(); },
                                                 kWaitLimit))
        << "the restart and the three calls it drops";
    // Gives a second restart, if one were raised by mistake, the chance to arrive before the count
    // is checked.
    Settle();
    EXPECT_EQ(Restarts(), 1);
    EXPECT_TRUE(held.IsCanceled());
    EXPECT_TRUE(later.IsCanceled());
    EXPECT_TRUE(read.IsCanceled());
    EXPECT_FALSE(StoredHero("chara_1") || StoredHero("chara_2"));
    // The pipeline goes on with what comes after.
    EXPECT_TRUE(Await(Manager().Set(Hero("chara_3", 1))));
    EXPECT_TRUE(StoredHero("chara_3"));
}

TEST_P(CommitPipelineTest, AReadWaitsForTheCommitsHandedInBeforeIt) {
    const auto write = Manager().Set(Hero("chara_1", 6));
    // Started without awaiting the write. Run ahead of it, the read would find no document and
    // give null instead of level 6.
    const auto read = Manager().Get<Character>("chara_1");
    const auto hero = Await(read);
    EXPECT_TRUE(write.IsCompletedSuccessfully());
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Level, 6);
}

INSTANTIATE_TEST_SUITE_P(Stores, CommitPipelineTest, ::testing::ValuesIn(AllBackends()), BackendName);

class CommitPipelineWithoutPromptTest : public CloudTest {};

TEST_P(CommitPipelineWithoutPromptTest, AFailedCommitIsLoggedAndHeld) {
    BindAccount();
    // With both handlers null there is nobody to ask, so this must be in place before the commit
    // fails.
    Pipeline().SetConnectionLostHandling(nullptr, nullptr);
    // The capture has to begin before the failure, or the warning would be missed.
    platform::ScopedLogCapture log;
    Store().failNextCommits = 1;
    const auto commit = Manager().Set(Hero("chara_1", 1));
    // No prompt will appear here, so the held state itself is the signal to wait for.
    ASSERT_TRUE(platform::MainThread::DrainUntil([&] { return Pipeline().IsHeld(); }, kWaitLimit));
    Settle();
    EXPECT_FALSE(commit.IsCompleted());
    bool warned = false;
    for (const auto& entry : log.Entries()) {
        warned = warned || entry.message.find("No connection-lost prompt") != std::string::npos;
    }
    EXPECT_TRUE(warned);
}

INSTANTIATE_TEST_SUITE_P(Stores, CommitPipelineWithoutPromptTest, ::testing::ValuesIn(AllBackends()), BackendName);

}  // namespace
}  // namespace cloud_test
