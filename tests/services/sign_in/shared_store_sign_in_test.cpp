/*
 * Signs in against a real PostgreSQL server that issues the accounts itself, with the client's own
 * services on top. Answers arrive through the main-thread queue, so the tests drain that queue
 * until the expected event has been heard or the wait limit is reached. One test restarts the
 * data-access layer and expects the same account back; the other lets a second connection take the
 * session over and expects a message box. Without a server address in the environment the tests
 * are skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/commit_pipeline.h"
#include "cloud/server_sign_in.h"
#include "cloud/tabulon_manager.h"
#include "foundation/cipher/aes_encryption.h"
#include "foundation/event_disp/params/account_params.h"
#include "foundation/time/server_time.h"
#include "platform/crypto/crypto_random.h"
#include "platform/docdb/postgres_store.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "services/account/account_service.h"
#include "services/account/auth_service.h"
#include "services/mail/mail_service.h"
#include "services/neighbours/service_neighbours.h"
#include "services/requests/request_fixture.h"
#include "services/support/service_bus.h"
#include "services/tutorial/user_log_service.h"

namespace {

using QARVO::Model::Service::AuthReq;
using QARVO::Server::CommitPipeline;
using QARVO::Server::TabulonManager;
using QARVO::Server::Service::AccountSources;
using QARVO::Server::Service::ServiceNeighbours;
using QARVO::Server::Service::AccountService;
using QARVO::Server::Service::AuthService;
using QARVO::Server::Service::ServerClockHook;

// The test server's schema provisioned for many players, reached through its sign-in login.
std::optional<std::string> SharedServer() {
    const char* uri = std::getenv("QARVO_TEST_GUEST_DOCDB");
    // An empty variable counts as unset, so both cases lead to a skip instead of a failed
    // connection.
    if (uri == nullptr || *uri == '\0') return std::nullopt;
    return std::string(uri);
}

// A sign-in id no other run uses: the shared schema outlives each test.
std::string FreshAuthId() { return "device-" + platform::CryptoRandom::String(16, "abcdefghijklmnopqrstuvwxyz0123456789"); }

// Counts completed log-ins. It registers itself on construction and must unregister on
// destruction, or the dispatcher would keep a subscriber that no longer exists.
class HeardLogIns : public QARVO::EventDisp::EventSubscriber {
public:
    HeardLogIns() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~HeardLogIns() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        // The list is static and shared by all instances, so the handler takes the subscriber as
        // its argument instead of capturing this.
        static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList().On(
            QARVO::EventDisp::EventDpType::OnLogInCompleted,
            [](HeardLogIns& self, std::shared_ptr<QARVO::EventDisp::OnLogInCompletedParam>) { ++self.count; });
        return handlers;
    }
    int count = 0;
};

// This installation on a store that issues the accounts itself: the game's data-access layer on one
// connection of the sign-in login, with its secret in the test's own data folder.
class SharedStoreSignInTest : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    void SetUp() override {
        // Has to come first: the waits below drain the main-thread queue from this thread.
        platform::MainThread::BindToCurrentThread();
        server_ = SharedServer();
        if (!server_) GTEST_SKIP() << "no provisioned test server (scripts/with-postgres run from a build folder)";
        ASSERT_TRUE(ServiceDesignData::Load());
        Open();
    }
    // GoogleTest runs this even after a skip in SetUp, so each step must also work when no store
    // was opened. The service goes before the manager it works with, and the installed callbacks
    // are cleared because they capture this fixture. The cipher settings are reset last, since
    // they would otherwise carry over into the next test.
    void TearDown() override {
        account_.reset();
        ServiceNeighbours::Installed() = {};
        TabulonManager::Instance().Release();
        platform::MainThread::Drain();
        AESEncryption::Configure({});
    }

    // A fresh data-access layer, as after a restart.
    void Open() {
        // The old instance is released before a new pipeline and connection replace it. server_ is
        // dereferenced here, so this may only be called once SetUp has found an address.
        TabulonManager::Instance().Release();
        TabulonManager::Instance().InitTabulonInstance(std::make_shared<CommitPipeline>(platform::OpenPostgresStore(*server_)));
        cloud_test::Await(TabulonManager::Instance().Init(ServerType::Dev));
    }
    // Ties a service to this fixture's clock: the second function sets it from a UTC time and an
    // offset in hours, the third reads it back. Both capture this, so the hook must not outlive
    // the fixture.
    ServerClockHook Clock() {
        return ServerClockHook{[] { return true; },
                               [this](platform::DateTime utc, double offset) {
                                   clock_.SetServerTime(utc, platform::TimeSpan::FromHours(offset));
                               },
                               [this] { return clock_.Utc; }};
    }
    // Returns true once one more sign-in has been reported, and false when the wait limit passes
    // first. The earlier number is noted before the request because a test may sign in more than
    // once.
    bool SignIn(AuthService& service, const std::string& authId) {
        const size_t before = bus_.signIns.size();
        AuthReq request(authId);
        request.Country = "KR";
        service.CheckAuth(request);
        return platform::MainThread::DrainUntil([&] { return bus_.signIns.size() > before; }, cloud_test::kWaitLimit);
    }
    // Creates the service on first use and returns the same one afterwards. Message boxes are not
    // shown: the action behind their OK button is stored in boxes_ for the test to run, and
    // quitting only raises quits_.
    AccountService& Account() {
        auto& shown = ServiceNeighbours::Installed();
        shown.ShowMessageBox = [this](std::string, std::function<void()> onOk) { boxes_.push_back(std::move(onOk)); };
        shown.Quit = [this] { ++quits_; };
        if (!account_) account_ = std::make_unique<AccountService>(clock_, mail_, userLogs_, AccountSources{});
        return *account_;
    }

    std::optional<std::string> server_;
    ServiceBus bus_;
    HeardLogIns logIns_;
    ServerTime clock_;
    QARVO::Server::Service::MailService mail_{clock_};
    QARVO::Server::Service::UserLogService userLogs_{clock_};
    std::unique_ptr<AccountService> account_;
    std::vector<std::function<void()>> boxes_;
    int quits_ = 0;
};

TEST_F(SharedStoreSignInTest, AFreshDeviceIsIssuedAnAccountAndARestartSignsBackIntoIt) {
    const std::string authId = FreshAuthId();
    AuthService first(Clock());
    ASSERT_TRUE(SignIn(first, authId));
    const int64_t account = MyInfo::OidAccount();
    EXPECT_GT(account, 0);
    const auto record = cloud_test::Await(TabulonManager::Instance().GetAuth(AuthReq(authId)));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->AuthOidAccount, MyInfo::AuthOidAccount());
    // The creation time must come back from the store as a timestamp, not as text or a number.
    EXPECT_EQ(record->Created.Type(), platform::ValueType::Timestamp);

    Open();
    // The cached sign-in record is dropped as well, so the second sign-in has to find the account
    // through the id and the store.
    MyInfo::Auth().reset();
    AuthService again(Clock());
    ASSERT_TRUE(SignIn(again, authId));
    // The first sign-in reported a new account and the second an existing one; together with the
    // equal account number this rules out a second account for the device.
    EXPECT_EQ(bus_.signIns, (std::vector<bool>{true, false}));
    EXPECT_EQ(MyInfo::OidAccount(), account);
}

TEST_F(SharedStoreSignInTest, AnotherClientTakingTheAccountOverShowsTheDuplicateBox) {
    const std::string authId = FreshAuthId();
    AuthService signIn(Clock());
    ASSERT_TRUE(SignIn(signIn, authId));
    Account().LogIn(true, nullptr);
    // The log-in must be complete before the session is touched, since the later steps depend on
    // the session that it wrote.
    ASSERT_TRUE(platform::MainThread::DrainUntil([&] { return logIns_.count == 1; }, cloud_test::kWaitLimit));

    // A second id linked to the account, then used by another client of this installation.
    const std::string linkedId = FreshAuthId();
    ASSERT_TRUE(cloud_test::Await(TabulonManager::Instance().ConnectAuth(linkedId, MyInfo::Auth())));
    EXPECT_EQ(MyInfo::Auth()->AuthId, linkedId);
    // Linking writes the session again, under the linked id.
    Account().UpdateSession(MyInfo::Account());
    // Gives a wrongly raised box time to arrive. This client's own session write must not be taken
    // for a takeover, even though the id in it has changed.
    cloud_test::Settle();
    EXPECT_TRUE(boxes_.empty());
    // A separate pipeline with its own connection plays the other client, so its write reaches the
    // first one only by way of the server.
    auto other = std::make_shared<CommitPipeline>(platform::OpenPostgresStore(*server_));
    const QARVO::Server::ServerSignIn otherSignIn(other);
    // Signing in with the original id still leads to the same account, because linking added a
    // second id and did not replace the first.
    const auto issued = cloud_test::Await(otherSignIn.SignIn(ServerType::Dev, authId));
    ASSERT_TRUE(issued);
    EXPECT_EQ(issued->OidAccount, MyInfo::OidAccount());
    // The session key now differs from the one this client wrote, and that difference is what
    // brings up the duplicate box.
    cloud_test::Await(other->Client().Update(*TabulonManager::Instance().AccountDocRef,
                                             {{"SessionKey", platform::Value(authId + "@2030-01-01(00-00-00)")}}));

    ASSERT_TRUE(platform::MainThread::DrainUntil([&] { return !boxes_.empty(); }, cloud_test::kWaitLimit));
    // Runs the stored OK action, which must end in exactly one request to quit.
    boxes_[0]();
    EXPECT_EQ(quits_, 1);
}

}  // namespace
