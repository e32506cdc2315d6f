/*
 * Exercises the spending of money at two levels: directly on a DB::Money, and through
 * MoneyHelper::UseMoney, where the cache, the write batch, the progress recorder and the event
 * dispatcher all take part. The rows of a parameterised suite share one test body, so a new case
 * is normally just a new row. MoneyHelperTest sets up the process-wide dispatcher and the MyInfo
 * cache before each helper test, and the refusal cases reuse it to show that a failed spend leaves
 * no trace. The remaining tests cover how a money kind maps to its stored name and when a progress
 * counter counts as rewarded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "player/db/money.h"
#include "player/db/progress.h"
#include "player/helpers/money_helper.h"
#include "player/helpers/money_type_helper.h"
#include "player/my_info/my_info.h"
#include "player/support/recording_batch.h"
#include "player/db/log_and_progress.h"

namespace DB = QARVO::Model::DB;
using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::EventDisp::EventHandlerList;
using QARVO::EventDisp::EventSubscriber;
using QARVO::EventDisp::RefreshTopInfoParam;

namespace {

class CountingProgress : public QARVO::Server::InternalService::LogAndProgress {
public:
    std::vector<std::pair<std::string, uint64_t>> Added;
    // The key is copied into a string because a string_view does not own its characters, and the
    // tests read the entries after the call has returned.
    void AddProgress(std::string_view key, uint64_t amount) override { Added.emplace_back(std::string(key), amount); }
};

struct UseCase {
    int64_t free;
    int64_t paid;
    int64_t spend;
    bool spent;
    int64_t freeAfter;
    int64_t paidAfter;
};

class MoneyUse : public ::testing::TestWithParam<UseCase> {};

// A refused spend must change neither part, so the expected balances of such a row repeat its
// starting ones.
TEST_P(MoneyUse, SpendsTheFreePartFirstAndNeverGoesBelowZero) {
    const auto& c = GetParam();
    DB::Money gold(MoneyType::Gold, c.free, c.paid);
    CountingProgress progress;
    EXPECT_EQ(gold.Use(c.spend, &progress), c.spent);
    EXPECT_EQ(gold.Free, c.freeAfter);
    EXPECT_EQ(gold.Paid, c.paidAfter);
    // A successful spend reports progress exactly once, even when it draws on both parts; a
    // refused one reports nothing.
    EXPECT_EQ(progress.Added.size(), c.spent ? 1u : 0u);
}

// The first row uses up all 30 free and takes the other 70 from the 200 paid, leaving 130. The
// third holds 80 against a spend of 100, so nothing moves. The last two spend the exact balance,
// which is allowed.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyUse,
                         ::testing::Values(UseCase{30, 200, 100, true, 0, 130}, UseCase{150, 200, 100, true, 50, 200},
                                           UseCase{30, 50, 100, false, 30, 50}, UseCase{0, 80, 80, true, 0, 0},
                                           UseCase{100, 0, 100, true, 0, 0}));

TEST(Money, RecordsTheSpendUnderTheKindsProgressKey) {
    CountingProgress progress;
    DB::Money(MoneyType::Jewel, 500, 0).Use(120, &progress);
    // This spend leaves no entry, which is why one record is expected after two calls.
    DB::Money(MoneyType::SeasonPoint, 500, 0).Use(120, &progress);
    ASSERT_EQ(progress.Added.size(), 1u);
    EXPECT_EQ(progress.Added[0], std::make_pair(std::string("Use_Jewel"), uint64_t{120}));
}

struct TypeNameCase {
    const char* stored;
    MoneyType type;
};

class MoneyTypeName : public ::testing::TestWithParam<TypeNameCase> {};

TEST_P(MoneyTypeName, IsTheMemberWhoseNameMatchesExactly) {
    DB::Money money;
    money.Type = GetParam().stored;
    EXPECT_EQ(money.MoneyType(), GetParam().type);
}

// Matching is case-sensitive, and digits are not read as a numeric member value, so "gold" and
// "102" both give Undefined.
INSTANTIATE_TEST_SUITE_P(Names, MoneyTypeName,
                         ::testing::Values(TypeNameCase{"Gold", MoneyType::Gold}, TypeNameCase{"gold", MoneyType::Undefined},
                                           TypeNameCase{"Jewel_Paid", MoneyType::Jewel_Paid},
                                           TypeNameCase{"102", MoneyType::Undefined}));

TEST(Money, APresetKindStoresItsMemberName) {
    EXPECT_EQ(DB::Gold().Type, "Gold");
    EXPECT_EQ(DB::Money(MoneyType::Jewel_Paid, 0, 0).Type, "Jewel_Paid");
    // A value without a member name is stored as its decimal digits.
    EXPECT_EQ(DB::Money(static_cast<MoneyType>(777), 0, 0).Type, "777");
}

// Reads the cached gold when the top bar hears of a spend.
class TopBarProbe : public EventSubscriber {
public:
    const EventHandlerList& Handlers() const override {
        // The list is built on the first call and names a member function rather than an object,
        // so one static list serves every probe.
        static const EventHandlerList handlers = EventHandlerList().On(EventDpType::OnUseMoney, &TopBarProbe::OnUseMoney);
        return handlers;
    }
    std::vector<int64_t> GoldSeen;
    std::vector<TopInfoType> Items;

private:
    void OnUseMoney(const std::shared_ptr<RefreshTopInfoParam>& param) {
        // The cache is read while the event is being handled, so the recorded figure reveals
        // whether the new balance was stored before listeners were told.
        GoldSeen.push_back(MyInfo::GetMoney(MoneyType::Gold)->Value());
        Items.push_back(param->TopInfoType);
    }
};

class MoneyHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventDispatcher::Instance().Release();
        EventDispatcher::Instance().Register(probe);
        // Gold starts at 500 in total, 300 free and 200 paid; the expected figures below rest on
        // this.
        MyInfo::SetMonies({std::make_shared<DB::Money>(MoneyType::Gold, 300, 200), std::make_shared<DB::Money>(MoneyType::Stamina, 30, 0)});
    }
    // The dispatcher outlives the fixture, so the probe has to leave it before being destroyed.
    void TearDown() override { EventDispatcher::Instance().Unregister(probe); }

    TopBarProbe probe;
    RecordingBatch batch;
    CountingProgress progress;
};

TEST_F(MoneyHelperTest, ListenersReadTheBalanceAfterTheSpend) {
    const auto before = MyInfo::Monies().Get(MoneyType::Gold);
    EXPECT_EQ(MoneyHelper::UseMoney(batch, MoneyType::Gold, 400, &progress), ErrorCode::SUCCESS);
    EXPECT_EQ(probe.GoldSeen, std::vector<int64_t>{100});
    EXPECT_EQ(probe.Items, std::vector<TopInfoType>{TopInfoType::Gold});
    ASSERT_EQ(batch.Writes.size(), 1u);
    EXPECT_EQ(batch.Writes[0].ModelName, "Money");
    EXPECT_EQ(batch.Writes[0].DocumentId, "Gold");
    EXPECT_EQ(batch.Writes[0].Fields.at("Free").AsInteger(), 0);
    EXPECT_EQ(batch.Writes[0].Fields.at("Paid").AsInteger(), 100);
    // The spend puts a new object in the cache instead of altering the old one, so whoever still
    // holds the earlier pointer keeps reading 500.
    EXPECT_NE(MyInfo::Monies().Get(MoneyType::Gold), before);
    EXPECT_EQ(before->Value(), 500);
}

struct RefusalCase {
    const char* description;
    MoneyType type;
    int64_t amount;
    ErrorCode code;
};

// WithParamInterface adds only the parameter, because MoneyHelperTest already derives from Test
// and TestWithParam would bring in a second Test base.
class MoneyHelperRefusal : public MoneyHelperTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MoneyHelperRefusal, LeavesCacheBatchAndTopBarAlone) {
    const auto& c = GetParam();
    const auto cached = MyInfo::Monies().Get(c.type);
    EXPECT_EQ(MoneyHelper::UseMoney(batch, c.type, c.amount, &progress), c.code);
    // This compares pointers, so even an equal but replaced cache entry would fail.
    EXPECT_EQ(MyInfo::Monies().Get(c.type), cached);
    EXPECT_TRUE(batch.Writes.empty());
    EXPECT_TRUE(probe.GoldSeen.empty());
    EXPECT_TRUE(progress.Added.empty());
}

// Stamina is refused for its kind, since the 30 held would cover 5. Gold is asked for 501, one
// more than the 500 held. The descriptions become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyHelperRefusal,
                         ::testing::Values(RefusalCase{"Stamina", MoneyType::Stamina, 5, ErrorCode::InvalidCondition},
                                           RefusalCase{"ShortGold", MoneyType::Gold, 501, ErrorCode::NotEnough}),
                         [](const auto& info) { return std::string(info.param.description); });

struct RewardedCase {
    uint64_t value;
    uint64_t rewarded;
    uint64_t count;
    bool isRewarded;
};

class ProgressRewarded : public ::testing::TestWithParam<RewardedCase> {};

TEST_P(ProgressRewarded, NeedsACountACounterAndEnoughTaken) {
    DB::Progress progress("Complete_Quest", GetParam().value);
    progress.RewardedValue = GetParam().rewarded;
    EXPECT_EQ(progress.IsRewarded(GetParam().count), GetParam().isRewarded);
}

// A count of zero or a counter still at zero is never rewarded, even with 100 taken. Otherwise the
// taken amount must reach the count: 3 of 3 passes, 2 of 3 does not.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressRewarded,
                         ::testing::Values(RewardedCase{5, 100, 0, false}, RewardedCase{0, 100, 3, false}, RewardedCase{5, 3, 3, true},
                                           RewardedCase{5, 2, 3, false}));

}  // namespace
