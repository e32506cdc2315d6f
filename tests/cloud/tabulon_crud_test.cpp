/*
 * Exercises reading, writing and deleting player documents by model type, one at a time, as lists
 * and through batches. Refused writes answer false, missing documents read as null, and broken
 * data or misuse surfaces as a DocDbError; the tests fix which input leads to which. Results are
 * checked on the stored documents, and Store().commits shows whether and how often something was
 * committed. The second suite repeats the basic calls with no account bound.
 */
#include "cloud/tabulon_crud.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cloud_fixture.h"
#include "platform/docdb/docdb_error.h"
#include "player/db/character.h"
#include "player/db/money.h"

namespace cloud_test {
namespace {

using QARVO::Model::DB::Character;
using QARVO::Model::DB::Gold;
using QARVO::Model::DB::Money;
using QARVO::Server::TabulonBatch;

class TabulonCRUDTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        BindAccount();
    }
};

TEST_P(TabulonCRUDTest, ReadsOfNothingGiveNullAndAnEmptyList) {
    EXPECT_EQ(Await(Manager().Get<Character>("nobody")), nullptr);
    EXPECT_TRUE(Await(Manager().GetAll<Character>()).empty());
}

TEST_P(TabulonCRUDTest, DirectWritesStoreAndDeleteWholeDocumentsUnderTheirKind) {
    ASSERT_TRUE(Await(Manager().Set(Hero("chara_1", 3))));
    ASSERT_TRUE(Await(Manager().Set<Money>(std::make_shared<Gold>())));
    EXPECT_EQ(StoredHeroLevel("chara_1"), 3);
    // A subclass files under its base kind, by the money's type.
    EXPECT_TRUE(Stored(PlayerDocument("Money", "Gold")));
    const auto read = Await(Manager().Get<Character>("chara_1"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Level, 3);

    // The hero passed in has level 0 while the stored one has 3. Only the id decides which
    // document is deleted.
    ASSERT_TRUE(Await(Manager().Del(Hero("chara_1", 0))));
    EXPECT_FALSE(StoredHeroLevel("chara_1"));
    // The type must be spelled out, because it can't be deduced from nullptr.
    EXPECT_FALSE(Await(Manager().Set<Character>(nullptr)));
}

TEST_P(TabulonCRUDTest, GetAllReadsEveryDocumentOfTheKind) {
    const std::vector<std::shared_ptr<Character>> heroes{Hero("chara_1", 1), Hero("chara_2", 2)};
    ASSERT_TRUE(Await(Manager().SetList(&heroes)));
    const auto all = Await(Manager().GetAll<Character>());
    ASSERT_EQ(all.size(), 2u);
    // The checks by index rely on chara_1 coming before chara_2.
    EXPECT_EQ(all[0]->Id, "chara_1");
    EXPECT_EQ(all[1]->Level, 2);
}

TEST_P(TabulonCRUDTest, ListWritesWithNothingToWriteAnswerFalseAndCommitNothing) {
    // An empty list, a list of nothing but nulls and a null list pointer are the three ways of
    // having nothing to write, and they get the same answer.
    const std::vector<std::shared_ptr<Character>> empty;
    const std::vector<std::shared_ptr<Character>> nulls{nullptr, nullptr};
    const int before = Store().commits;
    EXPECT_FALSE(Await(Manager().SetList(&empty)));
    EXPECT_FALSE(Await(Manager().SetList(&nulls)));
    EXPECT_FALSE(Await(Manager().SetList<Character>(nullptr)));
    EXPECT_FALSE(Await(Manager().DelList(&nulls)));
    // The answer false alone wouldn't rule out an empty commit, so the store's own count is
    // compared.
    EXPECT_EQ(Store().commits, before);
}

TEST_P(TabulonCRUDTest, AListWithANullWritesTheOthersInOneCommit) {
    const std::vector<std::shared_ptr<Character>> heroes{Hero("chara_1", 1), nullptr, Hero("chara_2", 2)};
    const int before = Store().commits;
    EXPECT_TRUE(Await(Manager().SetList(&heroes)));
    // Two documents raise the count by one, so the list goes to the store as a single commit. The
    // null between them is skipped.
    EXPECT_EQ(Store().commits, before + 1);
    EXPECT_EQ(StoredHeroLevel("chara_1"), 1);
    EXPECT_EQ(StoredHeroLevel("chara_2"), 2);
    EXPECT_TRUE(Await(Manager().DelList(&heroes)));
    EXPECT_FALSE(StoredHeroLevel("chara_2"));
}

TEST_P(TabulonCRUDTest, ANullModelIsRefusedAndTheBatchStillCommitsTheRest) {
    auto batch = Manager().GetBatch();
    ASSERT_TRUE(Manager().AddSetBatch(&batch, Hero("chara_1", 4)));
    EXPECT_FALSE(Manager().AddSetBatch<Character>(&batch, nullptr));
    EXPECT_FALSE(Manager().AddDelBatch<Character>(&batch, nullptr));
    EXPECT_FALSE(Manager().AddSetBatch<Character>(nullptr, Hero("chara_2", 1)));
    // The refused calls leave the batch as it was: of the four adds only the first counts.
    EXPECT_EQ(batch.Size(), 1u);
    EXPECT_TRUE(Await(Manager().CommitBatch(&batch)));
    EXPECT_EQ(StoredHeroLevel("chara_1"), 4);
}

TEST_P(TabulonCRUDTest, AQueuedWriteKeepsTheModelAsItWasWhenQueued) {
    auto queuedTwice = Hero("chara_1", 1);
    auto queuedOnce = Hero("chara_2", 1);
    auto batch = Manager().GetBatch();
    Manager().AddSetBatch(&batch, queuedTwice);
    Manager().AddSetBatch(&batch, queuedOnce);
    queuedTwice->Level = 9;
    queuedOnce->Level = 9;
    // Queues the changed hero once more. Both heroes now have level 9 in memory, but chara_1 was
    // captured at 1 and again at 9, so 9 is stored, while chara_2 was captured only at 1 and stays
    // there.
    Manager().AddSetBatch(&batch, queuedTwice);
    ASSERT_TRUE(Await(Manager().CommitBatch(&batch)));
    EXPECT_EQ(StoredHeroLevel("chara_1"), 9);
    EXPECT_EQ(StoredHeroLevel("chara_2"), 1);
}

TEST_P(TabulonCRUDTest, ADeleteQueuedAfterASetOfTheSameDocumentsWins) {
    const std::vector<std::shared_ptr<Character>> heroes{Hero("chara_1", 1), Hero("chara_2", 2)};
    auto batch = Manager().GetBatch();
    ASSERT_TRUE(Manager().AddSetListBatch(&batch, &heroes));
    // The batch now holds a set and a delete for each document. The later one decides, so the
    // order of these two calls is what the test is about.
    ASSERT_TRUE(Manager().AddDelListBatch(&batch, &heroes));
    ASSERT_TRUE(Await(Manager().CommitBatch(&batch)));
    EXPECT_FALSE(StoredHeroLevel("chara_1"));
    EXPECT_FALSE(StoredHeroLevel("chara_2"));
}

TEST_P(TabulonCRUDTest, AnEmptyBatchCommitsAndABatchCommitsOnce) {
    auto batch = Manager().GetBatch();
    // An empty batch answers true, unlike the lists with nothing to write, which answer false.
    EXPECT_TRUE(Await(Manager().CommitBatch(&batch)));
    // Committing uses the batch up. A second commit fails through its task, even though the batch
    // was empty the first time.
    EXPECT_EQ(FailureOf<platform::DocDbError>(Manager().CommitBatch(&batch)).Code(),
              platform::DocDbErrorCode::FailedPrecondition);
    // Adding to a batch is a plain call and not a task, so the error is thrown straight at the
    // caller.
    EXPECT_THROW(Manager().AddSetBatch(&batch, Hero("chara_1", 1)), platform::DocDbError);
    EXPECT_FALSE(Await(Manager().CommitBatch(nullptr)));
}

TEST_P(TabulonCRUDTest, AnOverwriteRemovesStoredFieldsTheModelLacks) {
    // Retired is not part of the model. A direct write replaces the whole document, so the field
    // must be gone afterwards.
    WriteElsewhere(PlayerDocument("Character", "chara_1"), {{"Id", "chara_1"}, {"Level", 2}, {"Retired", true}});
    ASSERT_TRUE(Await(Manager().Set(Hero("chara_1", 5))));
    const auto stored = Stored(PlayerDocument("Character", "chara_1"));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->fields.contains("Retired"));
    EXPECT_EQ(stored->fields.at("Level").AsInteger(), 5);
}

TEST_P(TabulonCRUDTest, AStoredFieldOfAnotherKindFailsTheRead) {
    WriteElsewhere(PlayerDocument("Character", "chara_1"), {{"Id", "chara_1"}, {"Level", "high"}});
    // A sound document next to the broken one shows that GetAll fails as a whole and doesn't
    // return just the part it could read.
    WriteElsewhere(PlayerDocument("Character", "chara_2"), {{"Id", "chara_2"}, {"Level", 2}});
    EXPECT_EQ(FailureOf<platform::DocDbError>(Manager().Get<Character>("chara_1")).Code(),
              platform::DocDbErrorCode::DataLoss);
    EXPECT_EQ(FailureOf<platform::DocDbError>(Manager().GetAll<Character>()).Code(),
              platform::DocDbErrorCode::DataLoss);
}

TEST_P(TabulonCRUDTest, ANumberKeyIsReadAsItsDecimalDigits) {
    // The document's id is the text "17", and the read below passes the number 17, so the two meet
    // only if the number is turned into its digits.
    WriteElsewhere(PlayerDocument("Money", "17"), {{"Type", "17"}, {"Free", 3}});
    const auto money = Await(Manager().Get<Money>(17));
    ASSERT_TRUE(money);
    EXPECT_EQ(money->Free, 3);
}

TEST_P(TabulonCRUDTest, AKeyThatIsNoSingleDocumentIdIsRefused) {
    // Gives the first key below a real target. If keys were followed as paths, "../Money/Gold"
    // would find this document instead of being refused.
    WriteElsewhere(PlayerDocument("Money", "Gold"), {{"Type", "Gold"}, {"Free", 3}});
    // The keys stand for a path that climbs out of the collection, an empty id, and an id with a
    // further segment behind it.
    for (const char* key : {"../Money/Gold", "", "chara_1/Money"}) {
        EXPECT_EQ(FailureOf<platform::DocDbError>(Manager().Get<Character>(key)).Code(),
                  platform::DocDbErrorCode::InvalidArgument)
            << key;
    }
    // Coupon ids follow the same rule: the slash would turn one id into two path segments.
    EXPECT_EQ(FailureOf<platform::DocDbError>(Manager().GetCoupon("Coupon_A/B")).Code(),
              platform::DocDbErrorCode::InvalidArgument);
}

INSTANTIATE_TEST_SUITE_P(Stores, TabulonCRUDTest, ::testing::ValuesIn(AllBackends()), BackendName);

// Leaves out the BindAccount call of the suite above, so model documents have no account to be
// filed under.
class TabulonCRUDUnboundTest : public CloudTest {};

TEST_P(TabulonCRUDUnboundTest, BeforeAnAccountIsBoundWritesAnswerFalseAndReadsFail) {
    auto batch = Manager().GetBatch();
    EXPECT_FALSE(Manager().AddSetBatch<Money>(&batch, std::make_shared<Gold>()));
    // The refused write must not stay in the batch, where a later commit could pick it up.
    EXPECT_EQ(batch.Size(), 0u);
    EXPECT_FALSE(Await(Manager().Set<Money>(std::make_shared<Gold>())));
    // Reads fail here, because null or an empty list would look like an account with nothing
    // stored.
    EXPECT_EQ(FailureOf<platform::DocDbError>(Manager().GetAll<Money>()).Code(),
              platform::DocDbErrorCode::FailedPrecondition);
    EXPECT_EQ(FailureOf<platform::DocDbError>(Manager().Get<Money>("Gold")).Code(),
              platform::DocDbErrorCode::FailedPrecondition);
}

INSTANTIATE_TEST_SUITE_P(Stores, TabulonCRUDUnboundTest, ::testing::ValuesIn(AllBackends()), BackendName);

}  // namespace
}  // namespace cloud_test
