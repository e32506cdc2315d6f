/*
 * Checks how the manager opens an environment and where its references point. Init sets the
 * references shared by the environment, then reads the settings document and hands its texts to
 * the cipher; InitUserRef afterwards binds one account and a collection for each model kind under
 * it. The fixture has already opened Dev, so tests that need a clean start call ReopenManager
 * first. The last test runs without the fixture, on a manager that was never opened.
 */
#include "cloud/tabulon_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "cloud/tabulon_paths.h"
#include "cloud_fixture.h"
#include "foundation/cipher/aes_encryption.h"
#include "platform/docdb/docdb_error.h"
#include "player/db/coupon.h"
#include "player/db/money.h"

namespace cloud_test {
namespace {

using namespace QARVO::Server;
using platform::DocumentPath;

class TabulonManagerTest : public CloudTest {};

TEST_P(TabulonManagerTest, InitHandsTheProvisionedTextsToTheCipher) {
    const auto stored = Stored(TabulonPaths::SettingsDocument(ServerType::Dev));
    ASSERT_TRUE(stored);
    const ServerSettings& settings = Manager().Settings();
    EXPECT_EQ(settings.AESKEY, stored->fields.at("AESKEY").AsString());
    EXPECT_EQ(settings.AESVAL, stored->fields.at("AESVAL").AsString());
    EXPECT_EQ(settings.EncryptOIDKey, stored->fields.at("EncryptOIDKey").AsString());
    EXPECT_EQ(settings.EncryptMailKey, stored->fields.at("EncryptMailKey").AsString());
    // Turning 42 into its encrypted form and back works only if the cipher has been given usable
    // texts, so this checks the hand-over and not just the copies in Settings.
    EXPECT_EQ(AESEncryption::GetOidAccount(AESEncryption::GetAuthOidAccount(42)), 42);
    EXPECT_EQ(Manager().AuthColRef, TabulonPaths::AuthCollection(ServerType::Dev));
    EXPECT_EQ(Manager().CounterUserDocRef, TabulonPaths::CounterUserDocument(ServerType::Dev));
    EXPECT_EQ(Manager().CouponColRef, TabulonPaths::CouponCollection(ServerType::Dev));
}

TEST_P(TabulonManagerTest, AnEnvironmentWithoutSettingsFailsInitWithItsReferencesSet) {
    // Drops the texts loaded for Dev. Init keeps earlier texts that a new document lacks, so
    // without this step the missing Live settings would go unnoticed.
    ReopenManager();
    // The task is kept and not awaited yet, so the references can be checked while the read is
    // still open.
    auto init = Manager().Init(ServerType::Live);
    // The references are there before the read is awaited.
    EXPECT_EQ(Manager().AuthColRef, TabulonPaths::AuthCollection(ServerType::Live));
    EXPECT_EQ(Manager().CounterUserDocRef, TabulonPaths::CounterUserDocument(ServerType::Live));
    EXPECT_EQ(Manager().CouponColRef, TabulonPaths::CouponCollection(ServerType::Live));
    const auto error = FailureOf<CipherConfigurationError>(init);
    // The message names each missing text. StartDate is not among them, although provisioning
    // writes it, because Init doesn't require it.
    EXPECT_EQ(std::string(error.what()),
              "the settings document Server/Live lacks AESKEY, AESVAL, EncryptOIDKey, EncryptMailKey");
    EXPECT_FALSE(Manager().Settings().AESKEY);
    EXPECT_FALSE(Manager().Settings().EncryptMailKey);
    // Without its texts the cipher refuses to work and doesn't fall back to some default.
    EXPECT_THROW(AESEncryption::Encrypt("x"), CipherConfigurationError);
}

TEST_P(TabulonManagerTest, ASettingsDocumentReplacesOnlyTheTextsItHolds) {
    // A copy and not a reference, because the Init below changes the manager's settings and the
    // Dev values are needed for comparison.
    const ServerSettings dev = Manager().Settings();
    // Holds two of the four texts, so the other two must still be those of Dev after Init.
    WriteElsewhere(TabulonPaths::SettingsDocument(ServerType::Live),
                   {{"AESKEY", "LiveKeyLiveKeyLiveKeyLiveKey1234"}, {"EncryptMailKey", "LiveMail"}});
    Await(Manager().Init(ServerType::Live));
    EXPECT_EQ(Manager().Settings().AESKEY, "LiveKeyLiveKeyLiveKeyLiveKey1234");
    EXPECT_EQ(Manager().Settings().EncryptMailKey, "LiveMail");
    EXPECT_EQ(Manager().Settings().AESVAL, dev.AESVAL);
    EXPECT_EQ(Manager().Settings().EncryptOIDKey, dev.EncryptOIDKey);
}

TEST_P(TabulonManagerTest, ASettingsTextOfAnotherKindFailsInitAndChangesNone) {
    const ServerSettings dev = Manager().Settings();
    // AESKEY is valid and AESVAL is a number. If texts were taken over one by one, the new AESKEY
    // would already be in place when AESVAL fails.
    WriteElsewhere(TabulonPaths::SettingsDocument(ServerType::Live),
                   {{"AESKEY", "LiveKeyLiveKeyLiveKeyLiveKey1234"}, {"AESVAL", 16}});
    const auto error = FailureOf<platform::DocDbError>(Manager().Init(ServerType::Live));
    EXPECT_EQ(error.Code(), platform::DocDbErrorCode::InvalidArgument);
    // Error texts can end up in logs, so the message may not quote any part of a key.
    EXPECT_EQ(std::string(error.what()).find("LiveKey"), std::string::npos) << "a settings value reached an error text";
    EXPECT_EQ(Manager().Settings().AESKEY, dev.AESKEY);
}

TEST_P(TabulonManagerTest, InitUserRefBindsTheAccountAndEveryKindUnderIt) {
    ReopenManager();
    EXPECT_TRUE(Manager().ColRefs().empty());
    // Review has no settings, so Init fails, and FailureOf takes up that error. The environment's
    // references are set nevertheless, which is enough for InitUserRef.
    FailureOf<CipherConfigurationError>(Manager().Init(ServerType::Review));
    Manager().InitUserRef("KR", 123);
    const auto account = DocumentPath::Parse("Server/Review/CountryServer/KR/Account/123");
    EXPECT_EQ(Manager().AccountDocRef, account);
    EXPECT_EQ(Manager().FriendColRef, platform::CollectionPath::Parse("Server/Review/CountryServer/KR/Friend"));
    EXPECT_EQ(Manager().RankingColRef, platform::CollectionPath::Parse("Server/Review/CountryServer/KR/Ranking"));
    // Equal sizes together with the lookup of each kind below show that there is exactly one
    // collection per kind and none left over.
    ASSERT_EQ(Manager().ColRefs().size(), Manager().DBModelTypes().size());
    for (auto kind : Manager().DBModelTypes()) {
        EXPECT_EQ(Manager().ColRefs().at(std::string(kind)), account.Collection(std::string(kind))) << kind;
    }
}

TEST_P(TabulonManagerTest, ASecondAccountReplacesEveryReferenceOfTheFirst) {
    Manager().InitUserRef("KR", 123);
    // Created while the first account is bound but filled only after the switch, to show that a
    // batch isn't tied to the account it was created under.
    auto batchOfFirst = Manager().GetBatch();
    Manager().InitUserRef("US", 9);
    const auto second = DocumentPath::Parse("Server/Dev/CountryServer/US/Account/9");
    EXPECT_EQ(Manager().AccountDocRef, second);
    EXPECT_EQ(Manager().FriendColRef, platform::CollectionPath::Parse("Server/Dev/CountryServer/US/Friend"));
    // Checks the parent of each collection, so a single reference left over from the first account
    // would be found.
    for (const auto& [kind, collection] : Manager().ColRefs()) EXPECT_EQ(collection.Parent(), second) << kind;
    // A batch files what it queues under the account bound at that moment.
    ASSERT_TRUE(Manager().AddSetBatch(&batchOfFirst, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Gold, 5, 0)));
    EXPECT_EQ(batchOfFirst.Writes().at(0).path, second.Collection("Money").Document("Gold"));
}

TEST_P(TabulonManagerTest, CouponsAreReadByIdAndAMissingOneIsNull) {
    // Coupons belong to the environment and not to a player, so this works without an account
    // being bound.
    WriteElsewhere(TabulonPaths::CouponCollection(ServerType::Dev).Document("Coupon_SPRING"),
                   {{"Id", "Coupon_SPRING"}, {"RewardId", "reward_spring"}});
    const auto coupon = Await(Manager().GetCoupon("Coupon_SPRING"));
    ASSERT_TRUE(coupon);
    EXPECT_EQ(coupon->RewardId, "reward_spring");
    EXPECT_EQ(Await(Manager().GetCoupon("Coupon_NONE")), nullptr);
}

TEST_P(TabulonManagerTest, TheVersionCheckOfDevAndAlphaReadsNothing) {
    // Planted so that reading it would leave a trace: ReviewTutorialDone would set the flag that
    // is checked at the end.
    WriteElsewhere(TabulonPaths::VersionDocument(ServerType::Dev),
                   {{"Version", "99.0.0"}, {"ReviewTutorialDone", true}});
    EXPECT_EQ(Await(Manager().CheckVersion(ServerType::Dev)), QARVO::VersionCheckType::Success);
    EXPECT_EQ(Await(Manager().CheckVersion(ServerType::Alpha)), QARVO::VersionCheckType::Success);
    EXPECT_FALSE(Manager().IsReviewServerTutorialDone());
}

INSTANTIATE_TEST_SUITE_P(Stores, TabulonManagerTest, ::testing::ValuesIn(AllBackends()), BackendName);

// A plain TEST, because the fixture would open the manager before the body runs.
TEST(TabulonManagerLifecycle, AManagerNeverOpenedIsOnlyDropped) {
    auto& first = TabulonManager::Instance();
    EXPECT_EQ(first.TabulonDB(), nullptr);
    EXPECT_FALSE(first.IsReviewServerTutorialDone());
    // Adding to a null batch is refused with false even here, while GetBatch throws because there
    // is no open store to make a batch for.
    EXPECT_FALSE(first.AddSetBatch(nullptr, std::make_shared<QARVO::Model::DB::Money>()));
    EXPECT_THROW(first.GetBatch(), platform::DocDbError);
    // Release must cope with a manager that has nothing open. The reference held in first is not
    // used after this call, since the instance behind it is gone.
    first.Release();
    EXPECT_FALSE(TabulonManager::IsInit());
}

}  // namespace
}  // namespace cloud_test
