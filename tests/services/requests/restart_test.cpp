/*
 * Plays a short session of three commits and then compares the store with the player cache. The
 * first two requests grant rewards, count progress and spend gold, and the third commit resets the
 * daily quests. The data-access layer is then reopened while the cache is kept, so the cache
 * serves as the expected side. A cache change that was never queued on a batch shows up as a
 * difference.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/crypto/random.h"
#include "player/db/consume.h"
#include "player/db/document_fields.h"
#include "player/db/equipment.h"
#include "player/db/progress.h"
#include "player/db/rune.h"
#include "player/db/season_pass.h"
#include "services/internal/reward_draws.h"
#include "services/internal/reward_service.h"
#include "services/quest/quest_service.h"
#include "services/requests/request_fixture.h"
#include "services/support/stored_documents.h"

namespace {

using QARVO::Server::InternalService::LogAndProgress;
using QARVO::Server::InternalService::QuestService;
using QARVO::Server::InternalService::RewardDraws;
using QARVO::Server::InternalService::RewardService;

using RestartTest = RequestTest;

using service_test::CachedAll;
using service_test::StoredAll;

// Several requests, each in its own commit, like a short session: after a restart the store gives
// back exactly what the cache holds.
TEST_P(RestartTest, AfterARestartTheStoredDocumentsEqualTheCache) {
    platform::Random random(77);
    // A fixed seed makes the reward draws repeatable, so each backend is given the same session.
    // The scope refers to the generator above, which therefore has to be declared first.
    const RewardDraws::Scope seeded(random);
    const auto& store = StaticInfo::Instance();
    {
        LogAndProgress request;
        auto batch = Batch();
        RewardService::RewardRewardInfo(batch, clock, (*store.FixedRewardInfo)["Reward_Gear_Box"], nullptr, 2, ReasonType::Mission,
                                        request, true);
        // Counted into the same request as the reward, so both are applied by one Execute. The 30
        // is looked for again at the end.
        request.AddChangeProgress("Kill_Monster", 30);
        request.Execute(batch, clock);
        Commit(batch);
    }
    {
        LogAndProgress request;
        auto batch = Batch();
        QARVO::StaticData::RewardInfo bundle;
        bundle.AccountExp = 150;
        bundle.Merge(ConsumeModel("box_parts_1", 1));
        bundle.Merge(MoneyModel(MoneyType::SeasonPoint, 40));
        RewardService::RewardRewardInfo(batch, clock, &bundle, 1, ReasonType::Coupon_Reward, request);
        // Runs after the reward, since the 150 experience from the bundle is what can raise the
        // level, and before Execute, since it reports its own progress to the same request.
        RewardService::RewardAccountLevelUp(batch, clock, request);
        MyInfo::GetMoney(MoneyType::Gold)->Use(60, &request);
        // The gold document is queued after the spend, so the batch carries the balance that the
        // cache now holds. The request receives the spend for its counters.
        Manager().AddSetBatch(&batch, MyInfo::GetMoney(MoneyType::Gold));
        request.Execute(batch, clock);
        Commit(batch);
    }
    {
        auto batch = Batch();
        // With no earlier record the reset is due, so the daily counters that the kills created
        // are deleted. The comparison then covers removed documents as well as written ones.
        QuestService::ResetDailyQuest(batch, nullptr, clock);
        Commit(batch);
    }

    // The account has to be bound again after the new manager is initialised, or the reads below
    // would not address this player's documents. MyInfo is deliberately left as it was.
    ReopenManager();
    cloud_test::Await(Manager().Init(ServerType::Dev));
    BindAccount();

    EXPECT_EQ(StoredAll<QARVO::Model::DB::Progress>(), CachedAll(MyInfo::Progresses()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::Equipment>(), CachedAll(MyInfo::Equipments()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::Rune>(), CachedAll(MyInfo::Runes()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::Consume>(), CachedAll(MyInfo::Consumes()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::SeasonPass>(), CachedAll(MyInfo::SeasonPasses()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::TimeReward>(), CachedAll(MyInfo::TimeRewards()));
    const auto serials = cloud_test::Await(Manager().Get<QARVO::Model::DB::IssueSerial>(std::to_string(kAccount)));
    ASSERT_NE(serials, nullptr);
    EXPECT_TRUE(serials->Equals(*MyInfo::IssueSerial()));
    const auto account = cloud_test::Await(Manager().GetAccount());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->Level, MyInfo::Account()->Level);
    EXPECT_EQ(account->Exp, MyInfo::Account()->Exp);
    const auto gold = cloud_test::Await(Manager().Get<QARVO::Model::DB::Money>("Gold"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Value(), MyInfo::GetMoney(MoneyType::Gold)->Value());
    // Guards against two empty sides comparing equal: the daily counter must be gone while the
    // weekly one still holds the 30 kills.
    EXPECT_FALSE(MyInfo::Progresses().Contains("Kill_Monster_Quest_Daily_Kill"));
    EXPECT_EQ(MyInfo::Progresses().Get("Kill_Monster_Quest_Weekly_Kill")->Value, 30u);
}

INSTANTIATE_TEST_SUITE_P(Backends, RestartTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
