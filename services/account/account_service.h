#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/static_data/attendance_tables.h"
#include "foundation/asset/entry_to_lobby_step.h"
#include "platform/async/task.h"
#include "player/db/account.h"
#include "player/db/attendance.h"
#include "services/account/account_sources.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::EventDisp {
class OnLogInCompletedParam;
}

namespace QARVO::Server::Service {

class FriendService;
class MailService;
class RankingService;
class TimeRewardService;
class UserLogService;

// The signed-in player's account: the log-in that loads every collection (or creates a new account
// with its starting goods), the session key and the watch for a log-in from another device, and the
// account operations (nickname change, attendance, account level-up). Main thread only.
//
// Lifetime: `clock`, `mail` and `userLogs` must outlive the service; work still running when it is
// destroyed ends without touching it.
class AccountService : public BaseService {
public:
    using Attendances = std::vector<std::shared_ptr<Model::DB::Attendance>>;
    using StepCallback = std::function<void(EntryToLobbyStep)>;

    static constexpr int64_t kStartingJewel = 3000;
    static constexpr int64_t kStartingStamina = 30;
    static constexpr int64_t kNicknamePriceStep = 2000;
    static constexpr const char* kDefaultCharacterId = "1";

    // Reads the season, profile, ranking entry and timed rewards from the real services, which must
    // outlive this one.
    AccountService(const ServerTime& clock, MailService& mail, UserLogService& userLogs, FriendService& friends,
                   const RankingService& ranking, const TimeRewardService& timeRewards);
    // Reads from the given sources instead, for tools and tests.
    AccountService(const ServerTime& clock, MailService& mail, UserLogService& userLogs, AccountSources sources);

    // Fire-and-forget: loads or creates the account and sends OnLogInCompleted; a failure ends it
    // where it stands, logged, with no session, watch or event.
    void LogIn(bool isNewUser, StepCallback onEntryToLobbyStep);
    // The same, for callers that wait for the outcome.
    platform::Task<void> LogInAsync(bool isNewUser, StepCallback onEntryToLobbyStep);
    // A new account with its default character, serial counters and starting money, committed in one
    // batch; only then are the device preferences wiped (all but the sign-in id and the account
    // number, which lead the next launch back to this account).
    platform::Task<std::shared_ptr<Model::DB::Account>> CreateNewAccount();
    // Caches a copy of the account with a fresh session key and merge-writes it; a failed write is
    // only logged.
    void UpdateSession(const std::shared_ptr<Model::DB::Account>& account);
    // The duplicate log-in box; its OK quits.
    void OnDuplicatedLogIn();

    // Spends the price of the device's next nickname change (2000 Jewel times the changes made so
    // far), then writes the Jewel and the renamed account in one commit; only then are the counter
    // raised, the cached name set and the profile republished. True once all that is done; false,
    // writing nothing, when the Jewel is short or the commit fails.
    platform::Task<bool> ChangeNickName(std::string nickName);
    // Counts today for every enabled attendance table not yet counted; none when nothing was due.
    platform::Task<std::optional<Attendances>> Attend();
    // Claims the reward of the table's current day, once per local day and only once the day has
    // been counted.
    platform::Task<void> RewardAttend(const StaticData::AttendanceInfo& attendanceInfo, bool addProgress);
    // True when at least one level was gained and committed.
    platform::Task<bool> AccountLevelUp();

private:
    struct LogInRun;
    struct NewAccount;
    static platform::Task<void> RunLogIn(std::shared_ptr<LogInRun> run);
    static platform::Task<NewAccount> CreateAccountDocuments();
    static platform::Task<void> ReadCollections(LogInRun& run);
    static platform::Task<void> WriteSession(std::shared_ptr<Model::DB::Account> account);
    std::string SessionKey(platform::DateTime utc) const;
    bool IsCountedToday(const Model::DB::Attendance& record) const;
    bool OnLocalToday(platform::DateTime utc) const;

    const ServerTime& clock_;
    MailService& mail_;
    UserLogService& userLogs_;
    AccountSources sources_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace QARVO::Server::Service
