/*
 * Runs account sign-in and id linking against the cloud backends, checking what ends up in the
 * document store, in MyInfo, in the player prefs and on the service bus. SignInTest begins with no
 * signed-in record and an account counter at 41, so the first account a test creates is 42. SignIn
 * starts AuthService through CheckAuth and drains the main thread until the bus hears an
 * announcement, while the clock hook copies what it is given into clock_. LinkTest signs in during
 * its set-up and then ties a second id to that account through ConnectAuth.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "cloud/cloud_fixture.h"
#include "cloud/tabulon_paths.h"
#include "foundation/cipher/aes_encryption.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/datetime/date_time_printing.h"
#include "player/db/auth.h"
#include "player/db/document_fields.h"
#include "player/my_info/my_info.h"
#include "services/account/auth_service.h"
#include "services/support/service_bus.h"

namespace {

using QARVO::Model::DB::Auth;
using QARVO::Model::Service::AuthReq;
using QARVO::Server::Service::AuthService;
using QARVO::Server::Service::ServerClockHook;
using namespace cloud_test;

constexpr const char* kDevice = "device-7f3a";

// What the sign-in handed to the server clock.
struct ClockSeen {
    // Stays empty until the hook runs, so asserting on it proves the call was made before the
    // value is read.
    std::optional<platform::DateTime> utc;
    // Starts at an offset no test expects, so a hook that was not called cannot pass for 5.5 or
    // 9.0 hours.
    double offset = -1;
};

class SignInTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        // MyInfo and the player prefs outlive a single test, so the account an earlier one signed
        // in with has to be wiped from both.
        MyInfo::Auth().reset();
        MyInfo::AuthOidAccount().clear();
        PlayerPrefsManager::Del(PlayerPrefsKey::User::OidAccount);
        // A new account takes the counter plus one: 41 here gives 42 to the first and 43 to the
        // second.
        SetCounter(41);
    }

    // Builds the three callbacks AuthService needs: whether to follow the device's time, where to
    // deliver the clock, and what the server time is. The last returns a fixed moment, which the
    // privacy consent test looks for in the record. The second captures the fixture, so it must
    // not be called once the test object is gone.
    ServerClockHook Clock(bool useLocalTime = false) {
        return ServerClockHook{[useLocalTime] { return useLocalTime; },
                               [this](platform::DateTime utc, double offset) {
                                   clock_.utc = utc;
                                   clock_.offset = offset;
                               },
                               [] { return platform::DateTime(2026, 5, 4, 3, 2, 1, platform::DateTimeKind::Utc); }};
    }

    void SetCounter(int64_t value) {
        WriteElsewhere(QARVO::Server::TabulonPaths::CounterUserDocument(ServerType::Dev), {{"OidAccount", value}});
    }
    // Needs both the document and its field to exist, so the test that stores a counter without
    // OidAccount does not call it.
    int64_t Counter() {
        return Stored(QARVO::Server::TabulonPaths::CounterUserDocument(ServerType::Dev))->fields.at("OidAccount").AsInteger();
    }
    platform::DocumentPath Record(const std::string& authId) {
        return QARVO::Server::TabulonPaths::AuthCollection(ServerType::Dev).Document(authId);
    }
    // Builds the record from the stored fields instead of taking it from MyInfo, so a change made
    // only in memory does not show here. Null means that no document exists.
    std::shared_ptr<Auth> StoredRecord(const std::string& authId) {
        const auto stored = Stored(Record(authId));
        return stored ? QARVO::Model::DB::MakeDocument<Auth>(stored->fields) : nullptr;
    }

    static AuthReq Request(const std::string& authId, const std::string& country = "KR") {
        AuthReq request(authId);
        request.Country = country;
        return request;
    }

    // Signs in and waits for the announcement; false when none came.
    bool SignIn(AuthService& service, const AuthReq& request) {
        // Counted before the call, so announcements from an earlier sign-in in the same test
        // cannot end the wait, and one made inside CheckAuth itself still counts.
        const size_t before = bus_.signIns.size();
        service.CheckAuth(request);
        return platform::MainThread::DrainUntil([&] { return bus_.signIns.size() > before; }, kWaitLimit);
    }

    // Its signIns list gets one bool per announcement: true when the sign-in created the account,
    // false when it found an existing record.
    ServiceBus bus_;
    ClockSeen clock_;
};

TEST_P(SignInTest, AFreshDeviceBecomesTheNextAccountWithItsRecordAndClock) {
    // POSIX zone strings count westwards from UTC, so IST-5:30 is five and a half hours ahead and
    // the offset must come out as 5.5. The half hour would expose an offset cut to whole hours.
    const platform::testing::ScopedTimeZone india("IST-5:30");
    AuthService service(Clock());
    ASSERT_TRUE(SignIn(service, Request(kDevice)));

    EXPECT_EQ(bus_.signIns, std::vector<bool>{true});
    EXPECT_EQ(Counter(), 42);
    const auto record = StoredRecord(kDevice);
    ASSERT_NE(record, nullptr);
    // The record carries the account number as a token, not as a plain 42. The comparison relies
    // on the same number giving the same token again.
    EXPECT_EQ(record->AuthOidAccount, AESEncryption::GetAuthOidAccount(42));
    EXPECT_EQ(record->Country, "KR");
    EXPECT_DOUBLE_EQ(record->TimeOffset, 5.5);
    ASSERT_EQ(record->LatestLogon.Type(), platform::ValueType::Timestamp);
    ASSERT_EQ(record->Created.Type(), platform::ValueType::Timestamp);

    EXPECT_EQ(MyInfo::OidAccount(), 42);
    ASSERT_NE(MyInfo::Auth(), nullptr);
    EXPECT_DOUBLE_EQ(MyInfo::Auth()->TimeOffset, 5.5);
    // The fallback of -1 makes a missing key fail the check.
    EXPECT_EQ(PlayerPrefsManager::Get<int64_t>(PlayerPrefsKey::User::OidAccount, -1), 42);
    EXPECT_EQ(Manager().AccountDocRef, QARVO::Server::TabulonPaths::AccountDocument(ServerType::Dev, "KR", 42));
    ASSERT_TRUE(clock_.utc);
    // Without local time the clock is set from the log-on time stored in the record, not from the
    // device.
    EXPECT_EQ(*clock_.utc, QARVO::Model::DB::document_detail::ToDateTime(record->LatestLogon.AsTimestamp()));
    EXPECT_DOUBLE_EQ(clock_.offset, 5.5);
}

TEST_P(SignInTest, ASecondRunWithTheSameIdKeepsItsRecordAndOnlyStampsTheLogOn) {
    AuthService service(Clock());
    ASSERT_TRUE(SignIn(service, Request(kDevice)));
    const auto first = StoredRecord(kDevice);

    AuthService again(Clock());
    // The request now says JP, but the stored record wins and the country stays KR.
    ASSERT_TRUE(SignIn(again, Request(kDevice, "JP")));

    EXPECT_EQ(bus_.signIns, (std::vector<bool>{true, false}));
    EXPECT_EQ(Counter(), 42);
    const auto second = StoredRecord(kDevice);
    EXPECT_EQ(second->AuthOidAccount, first->AuthOidAccount);
    EXPECT_EQ(second->Country, "KR");
    EXPECT_EQ(second->Created.AsTimestamp(), first->Created.AsTimestamp());
    // Not strictly greater, because two quick log-ons may carry the same timestamp.
    EXPECT_GE(second->LatestLogon.AsTimestamp(), first->LatestLogon.AsTimestamp());
    EXPECT_EQ(*clock_.utc, QARVO::Model::DB::document_detail::ToDateTime(second->LatestLogon.AsTimestamp()));
}

TEST_P(SignInTest, TheStoredCountryPicksThePartitionAndAnUnknownOneIsUs) {
    AuthService service(Clock());
    ASSERT_TRUE(SignIn(service, Request("device-spanish", "EG")));
    EXPECT_EQ(Manager().AccountDocRef, QARVO::Server::TabulonPaths::AccountDocument(ServerType::Dev, "EG", 42));
    // XX has no partition of its own and falls back to US. The number still moves on from 42 to
    // 43, so both partitions draw from one counter.
    ASSERT_TRUE(SignIn(service, Request("device-elsewhere", "XX")));
    EXPECT_EQ(Manager().AccountDocRef, QARVO::Server::TabulonPaths::AccountDocument(ServerType::Dev, "US", 43));
}

TEST_P(SignInTest, WithLocalTimeTheClockFollowsTheDeviceAndKeepsTheStoredOffset) {
    const platform::testing::ScopedTimeZone nineAhead(platform::testing::kNineHoursAhead);
    AuthService service(Clock(true));
    // The exact time cannot be known in advance, so the result is bracketed between two readings
    // of the device clock.
    const platform::DateTime before = platform::DateTime::UtcNow();
    ASSERT_TRUE(SignIn(service, Request(kDevice)));
    ASSERT_TRUE(clock_.utc);
    EXPECT_GE(*clock_.utc, before);
    EXPECT_LE(*clock_.utc, platform::DateTime::UtcNow());
    EXPECT_DOUBLE_EQ(clock_.offset, 9.0);
}

TEST_P(SignInTest, AnEmptyIdReadsNothingAndAnnouncesNothing) {
    AuthService service(Clock());
    // Calls CheckAuth directly because SignIn would sit out the whole of kWaitLimit for an
    // announcement that must not come.
    service.CheckAuth(Request(""));
    Settle();
    EXPECT_TRUE(bus_.signIns.empty());
    EXPECT_EQ(Counter(), 41);
}

TEST_P(SignInTest, WithoutACounterFieldAFirstLaunchFailsAndWritesNoRecord) {
    // This has to replace the document, not merge into it: otherwise the 41 from the set-up would
    // remain and the launch would succeed.
    WriteElsewhere(QARVO::Server::TabulonPaths::CounterUserDocument(ServerType::Dev), {{"Other", int64_t{3}}});
    AuthService service(Clock());
    service.CheckAuth(Request(kDevice));
    Settle();
    EXPECT_TRUE(bus_.signIns.empty());
    EXPECT_EQ(StoredRecord(kDevice), nullptr);
    EXPECT_EQ(MyInfo::Auth(), nullptr);
}

// Two first launches of one id that both found no record: one creates it, the other finds it
// inside its transaction and uses it.
TEST_P(SignInTest, TwoRacingFirstLaunchesUseOneAccountNumber) {
    auto first = std::make_shared<Auth>(Request(kDevice));
    auto second = std::make_shared<Auth>(Request(kDevice));
    const auto firstCreate = Manager().CreateAuth(first);
    // Started before the first is awaited, so that the two transactions can overlap.
    const auto secondCreate = Manager().CreateAuth(second);
    // Either may commit first: exactly one creates the record, the other makes none.
    const bool firstCreated = Await(firstCreate);
    const bool secondCreated = Await(secondCreate);
    EXPECT_NE(firstCreated, secondCreated);
    EXPECT_EQ(Counter(), 42);
    EXPECT_EQ(StoredRecord(kDevice)->AuthOidAccount, AESEncryption::GetAuthOidAccount(42));
    // The losing object gets no token, since no number was drawn for it. That agrees with the
    // counter having moved by one only.
    EXPECT_TRUE((firstCreated ? second : first)->AuthOidAccount.empty());

    AuthService service(Clock());
    ASSERT_TRUE(SignIn(service, Request(kDevice)));
    // The later sign-in meets the record left by the race, so it announces an existing account.
    EXPECT_EQ(bus_.signIns, std::vector<bool>{false});
    EXPECT_EQ(MyInfo::OidAccount(), 42);
}

TEST_P(SignInTest, ARecordWrittenByAnotherDeviceMeanwhileIsNeverOverwritten) {
    const std::string theirs = AESEncryption::GetAuthOidAccount(9);
    WriteElsewhere(Record(kDevice), {{"AuthId", kDevice}, {"AuthOidAccount", theirs}, {"Country", "KR"}});
    auto late = std::make_shared<Auth>(Request(kDevice));
    EXPECT_FALSE(Await(Manager().CreateAuth(late)));
    // The counter is untouched, because a number is used up only when the record is really
    // created.
    EXPECT_EQ(Counter(), 41);
    EXPECT_EQ(StoredRecord(kDevice)->AuthOidAccount, theirs);
}

TEST_P(SignInTest, PrivacyConsentStoresTheServerTimeInTheWholeRecord) {
    AuthService service(Clock());
    ASSERT_TRUE(SignIn(service, Request(kDevice)));
    service.AgreePrivacyConsent();
    const platform::DateTime agreed(2026, 5, 4, 3, 2, 1, platform::DateTimeKind::Utc);
    // Nothing here waits on the consent call itself, so the test polls the store until the time
    // appears or the limit passes.
    ASSERT_TRUE(platform::MainThread::DrainUntil(
        [&] { return StoredRecord(kDevice)->PrivacyConsentTime == agreed; }, kWaitLimit));
    EXPECT_EQ(MyInfo::Auth()->PrivacyConsentTime, agreed);
    // The account token is still present, which shows that storing the consent did not lose the
    // other fields.
    EXPECT_EQ(StoredRecord(kDevice)->AuthOidAccount, AESEncryption::GetAuthOidAccount(42));
}

class LinkTest : public SignInTest {
protected:
    void SetUp() override {
        SignInTest::SetUp();
        AuthService service(Clock());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the link tests run only
        // with a signed-in record.
        ASSERT_TRUE(SignIn(service, Request(kDevice)));
        // Shares the object MyInfo holds, which lets the refusal test compare pointers to show
        // that MyInfo was not given another record.
        signedIn_ = MyInfo::Auth();
    }
    std::shared_ptr<Auth> signedIn_;
};

TEST_P(LinkTest, ANewIdGetsACopyOfTheRecordAndBothLeadToTheAccount) {
    EXPECT_TRUE(Await(Manager().ConnectAuth("games-account", signedIn_)));
    const auto linked = StoredRecord("games-account");
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->AuthOidAccount, StoredRecord(kDevice)->AuthOidAccount);
    // After a successful link MyInfo carries the new id, while the account number stays the same.
    EXPECT_EQ(MyInfo::Auth()->AuthId, "games-account");
    EXPECT_EQ(MyInfo::OidAccount(), 42);
}

TEST_P(LinkTest, AnIdAlreadyLeadingToTheAccountLinksWithoutAWrite) {
    // A field the record model does not carry would not survive a whole-record write.
    WriteElsewhere(Record("games-account"),
                   {{"AuthId", "games-account"}, {"AuthOidAccount", signedIn_->AuthOidAccount}, {"Marker", true}});
    EXPECT_TRUE(Await(Manager().ConnectAuth("games-account", signedIn_)));
    EXPECT_TRUE(Stored(Record("games-account"))->fields.contains("Marker"));
    EXPECT_EQ(MyInfo::Auth()->AuthId, "games-account");
}

TEST_P(LinkTest, AnIdOfAnotherAccountIsRefusedAndKeepsItsRecord) {
    const std::string theirs = AESEncryption::GetAuthOidAccount(9);
    WriteElsewhere(Record("games-account"), {{"AuthId", "games-account"}, {"AuthOidAccount", theirs}, {"Country", "KR"}});
    EXPECT_FALSE(Await(Manager().ConnectAuth("games-account", signedIn_)));
    EXPECT_EQ(StoredRecord("games-account")->AuthOidAccount, theirs);
    EXPECT_EQ(MyInfo::Auth(), signedIn_);
}

TEST_P(LinkTest, NoRecordLinksNothing) {
    EXPECT_FALSE(Await(Manager().ConnectAuth("games-account", nullptr)));
    EXPECT_EQ(StoredRecord("games-account"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, SignInTest, ::testing::ValuesIn(AllBackends()), BackendName);
// A derived fixture is a suite of its own to GoogleTest: it needs its own instantiation and does
// not rerun the SignInTest cases.
INSTANTIATE_TEST_SUITE_P(Backends, LinkTest, ::testing::ValuesIn(AllBackends()), BackendName);

}  // namespace
