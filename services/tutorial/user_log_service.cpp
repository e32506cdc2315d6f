/*
 * Splits the player's stored logs by age into those to return and those to delete, then commits
 * the deletions in one batch before the kept ones are handed back. The age is taken from each
 * log's date key against the server clock.
 */
#include "services/tutorial/user_log_service.h"

#include "cloud/tabulon_manager.h"
#include "foundation/time/date_time_extension.h"
#include "foundation/time/server_time.h"

namespace QARVO::Server::Service {

platform::Task<std::optional<UserLogService::UserLogs>> UserLogService::GetAllUserLog() {
    const UserLogs stored = co_await TabulonManager::Instance().GetAll<Model::DB::UserLog>();
    if (stored.empty()) co_return std::nullopt;
    // Taken once, after the read, so one moment decides for the whole list.
    const platform::DateTime now = clock_.Utc;
    UserLogs kept;
    UserLogs expired;
    for (const auto& log : stored) {
        // A null element is neither returned nor queued for deletion.
        if (!log) continue;
        const platform::DateTime day = DateTimeExtension::ToDateTime_Date(log->DateKey);
        // Compared by ticks: the key reads as a date of no particular kind, the clock is UTC.
        if (day.AddMonths(1).Ticks() >= now.Ticks()) {
            // A key that reads as 10 March 00:00 is kept up to and including 10 April 00:00, and
            // expires one tick later.
            kept.push_back(log);
        } else {
            expired.push_back(log);
        }
    }
    auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    if (!expired.empty()) tabulon.AddDelListBatch(&batch, &expired);
    auto commit = tabulon.CommitBatch(&batch);
    co_await commit;
    // May be an empty list when every log has expired, which callers can tell from the nullopt of
    // a player without logs.
    co_return kept;
}

}  // namespace QARVO::Server::Service
