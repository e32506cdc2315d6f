/*
 * Checks which daily logs the user log service returns and which it deletes while loading. The
 * tests write logs straight to the store, load them through the service, and then look in the
 * store again, because loading also removes expired or unreadable entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "player/db/user_log.h"
#include "services/requests/request_fixture.h"
#include "services/tutorial/user_log_service.h"

namespace {

using QARVO::Model::DB::UserLog;
using QARVO::Server::Service::UserLogService;

class UserLogTest : public RequestTest {
protected:
    // Commits all the logs in one batch without going through the service, so keys that are not
    // dates can be planted too.
    void Keep(const std::vector<std::string>& dateKeys) {
        std::vector<std::shared_ptr<UserLog>> logs;
        for (const auto& key : dateKeys) {
            auto log = std::make_shared<UserLog>();
            log->DateKey = key;
            log->Log = "{}";
            logs.push_back(log);
        }
        auto batch = Batch();
        Manager().AddSetListBatch(&batch, &logs);
        Commit(batch);
    }
    std::vector<std::string> Load() {
        const auto kept = cloud_test::Await(service.GetAllUserLog());
        // Expects a list even when every log in it was dropped; only a player with no stored logs
        // gets nullopt.
        EXPECT_TRUE(kept.has_value());
        std::vector<std::string> keys;
        if (kept) {
            for (const auto& log : *kept) keys.push_back(log->DateKey);
        }
        return keys;
    }
    bool IsStored(const std::string& key) { return Stored(PlayerDocument("UserLog", key)).has_value(); }

    UserLogService service{clock};
};

// A month after 31 January 2024 falls on 29 February, the last day of that shorter month. At
// exactly midnight the log is kept; one second later it is gone.
TEST_P(UserLogTest, ALogStaysForOneCalendarMonth) {
    struct Case {
        platform::DateTime now;
        bool kept;
    };
    for (const Case& c : {Case{platform::DateTime(2024, 2, 29, 0, 0, 0, platform::DateTimeKind::Utc), true},
                          Case{platform::DateTime(2024, 2, 29, 0, 0, 1, platform::DateTimeKind::Utc), false}}) {
        SCOPED_TRACE(c.now.ToString());
        SetClock(c.now);
        Keep({"2024-01-31"});
        EXPECT_EQ(Load(), c.kept ? std::vector<std::string>{"2024-01-31"} : std::vector<std::string>{});
        // Looks in the store as well, since a log left out of the result could still be stored.
        EXPECT_EQ(IsStored("2024-01-31"), c.kept);
    }
}

TEST_P(UserLogTest, AnUnreadableKeyIsDeletedAndRecentLogsStay) {
    SetClock(platform::DateTime(2024, 3, 10, 9, 0, 0, platform::DateTimeKind::Utc));
    // The bad key sits between two good ones, so the test also shows that it does not stop the
    // later log from loading.
    Keep({"2024-03-01", "yesterday", "2024-03-10"});
    EXPECT_EQ(Load(), (std::vector<std::string>{"2024-03-01", "2024-03-10"}));
    EXPECT_FALSE(IsStored("yesterday"));
}

TEST_P(UserLogTest, APlayerWithoutLogsGetsNone) {
    EXPECT_FALSE(cloud_test::Await(service.GetAllUserLog()).has_value());
}

INSTANTIATE_TEST_SUITE_P(Backends, UserLogTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
