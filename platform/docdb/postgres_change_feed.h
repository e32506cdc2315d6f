#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/docdb/document_change.h"
#include "platform/docdb/postgres_change_notification.h"
#include "platform/docdb/postgres_notification_listener.h"

namespace platform {

// Reports every commit of one server store to its change handler, once and in commit order, whichever
// client made it. The store's own commits are reported by the committing thread with their exact
// changes. Other clients' commits are heard of through notifications that carry nothing but a commit
// number (see PostgresChangeNotification): on hearing of one past the last reported, the feed reads the
// commit counter with its own rights and reports a resync up to it, so listeners read their state again.
// A forged notification costs that one read and is kept nowhere. Commit numbers have no gaps, so an own
// commit that arrives before its predecessor waits for it. Thread-safe.
class PostgresChangeFeed {
public:
    PostgresChangeFeed(PostgresLogin login, std::string schema);
    ~PostgresChangeFeed();
    PostgresChangeFeed(const PostgresChangeFeed&) = delete;
    PostgresChangeFeed& operator=(const PostgresChangeFeed&) = delete;

    // A handler starts the listener (listening before this returns when the server can be reached);
    // an empty one stops it. No call of the old handler starts after this returns.
    void SetHandler(StoreChangeHandler handler);

    // Listens as another login from now on (after a sign-in); a running listener reconnects and then
    // reports a resync, since what the new login may read differs.
    void SetLogin(PostgresLogin login);

    // Called by the store after each of its own commits.
    void ReportOwnCommit(StoreChange change);

private:
    // Under controlMutex_: starts the listener.
    void Listen();
    void OnNotifications(PostgresConnection& connection, const std::vector<PostgresNotification>& notifications);
    void OnConnected(PostgresConnection& connection, bool reconnected);
    // Under mutex_: reports a resync up to `latest` when that is past the last commit reported.
    void CatchUp(int64_t latest);
    // Under mutex_: queues the change and reports every change that now follows the last one reported.
    void Offer(StoreChange change);
    void ReportInOrder();
    void Report(const StoreChange& change);

    PostgresLogin login_;  // under controlMutex_
    const std::string schema_;

    std::mutex controlMutex_;  // orders SetHandler calls; held while the listener starts or stops
    std::unique_ptr<PostgresNotificationListener> listener_;

    std::mutex mutex_;  // guards what follows; held while the handler runs
    StoreChangeHandler handler_;
    bool synced_ = false;
    int64_t reported_ = 0;
    std::map<int64_t, StoreChange> waiting_;

    bool resyncOnConnect_ = false;

    bool restricted_ = false;           // listener thread only
};

}  // namespace platform
