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
// changes; other clients' commits arrive as notifications on a listener connection. Commit numbers
// have no gaps, so a commit that arrives before its predecessor waits for it. When the listener had
// to reconnect (or read something it did not understand) it reports a resync instead of what it missed.
// Thread-safe.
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
    // A commit whose notifications are still arriving.
    struct Assembly {
        StoreChange change;
        size_t expected = 0;
    };

    // Under controlMutex_: starts the listener.
    void Listen();
    void OnNotifications(PostgresConnection& connection, const std::vector<PostgresNotification>& notifications);
    void OnNotification(PostgresConnection& connection, PostgresChangeNotification notification);
    void OnConnected(PostgresConnection& connection, bool reconnected);
    bool AlreadyReported(int64_t sequence);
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

    std::optional<Assembly> assembly_;  // listener thread only
    bool restricted_ = false;           // listener thread only
};

}  // namespace platform
