/*
 * Merges two sources of commit numbers into one ascending stream: the store's own commits, handed
 * in by the committing thread, and the server's commit counter, read when a notification arrives.
 * Both meet in reported_, the last number passed on, and waiting_, the own commits still ahead of
 * it. OnConnected must set that starting point before either source is accepted. SetHandler and
 * SetLogin take controlMutex_ first and mutex_ second.
 */
#include "platform/docdb/postgres_change_feed.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_access.h"
#include "platform/docdb/postgres_document_table.h"

namespace platform {

PostgresChangeFeed::PostgresChangeFeed(PostgresLogin login, std::string schema)
    : login_(std::move(login)), schema_(std::move(schema)) {}

// The listener's callbacks capture this, so it has to be gone before the members they use are
// destroyed.
PostgresChangeFeed::~PostgresChangeFeed() { SetHandler({}); }

void PostgresChangeFeed::SetHandler(StoreChangeHandler handler) {
    std::lock_guard control(controlMutex_);
    // Replacing one handler by another keeps the running listener and its position, so the new
    // handler continues after reported_.
    const bool start = handler && !listener_;
    std::unique_ptr<PostgresNotificationListener> stopped;
    {
        std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
        if (!handler_) {
            stopped = std::move(listener_);
            synced_ = false;
            reported_ = 0;
            waiting_.clear();
        }
    }
    // Destroyed after mutex_ is released, because a callback still running may need that mutex to
    // finish.
    stopped.reset();
    if (start) Listen();
}

void PostgresChangeFeed::SetLogin(PostgresLogin login) {
    std::lock_guard control(controlMutex_);
    login_ = std::move(login);
    if (!listener_) return;
    listener_.reset();
    {
        std::lock_guard lock(mutex_);
        resyncOnConnect_ = true;
    }
    Listen();
}

void PostgresChangeFeed::Listen() {
    listener_ = std::make_unique<PostgresNotificationListener>(
        login_,
        [this](PostgresConnection& connection, const auto& notifications) { OnNotifications(connection, notifications); },
        [this](PostgresConnection& connection, bool reconnected) { OnConnected(connection, reconnected); });
}

void PostgresChangeFeed::ReportOwnCommit(StoreChange change) {
    std::lock_guard lock(mutex_);
    if (handler_ && synced_) Offer(std::move(change));
}

void PostgresChangeFeed::OnNotifications(PostgresConnection& connection,
                                         const std::vector<PostgresNotification>& notifications) {
    int64_t heard = 0;
    for (const auto& notification : notifications) {
        if (notification.channel != kPostgresNotifyChannel) continue;
        if (auto decoded = DecodeChangeNotification(schema_, notification.payload)) {
            heard = std::max(heard, decoded->sequence);
        }
    }
    {
        std::lock_guard lock(mutex_);
        if (!synced_ || heard <= reported_) return;
    }
    // A whole batch of notifications costs one read, whatever numbers they claim.
    const int64_t latest = PostgresDocumentTable(connection, restricted_).LatestSequence();
    // mutex_ was free during the read, so own commits may have moved reported_ meanwhile; CatchUp
    // compares again. Only the counter's value is stored: with reported_ 7, a claimed 900 and a
    // counter of 8, reporting stops at 8.
    std::lock_guard lock(mutex_);
    CatchUp(latest);
}

// The listener listens from here on, and a read made now covers everything committed up to the latest
// commit, so reporting goes on after it. After a reconnection, what was missed is reported as a resync.
void PostgresChangeFeed::OnConnected(PostgresConnection& connection, bool reconnected) {
    restricted_ = ReadPostgresSession(connection).kind != PostgresSessionKind::Full;
    const int64_t latest = PostgresDocumentTable(connection, restricted_).LatestSequence();
    std::lock_guard lock(mutex_);
    synced_ = true;
    reported_ = std::max(reported_, latest);
    waiting_.erase(waiting_.begin(), waiting_.upper_bound(reported_));
    if (reconnected || resyncOnConnect_) Report(StoreChange{reported_, {}, true});
    resyncOnConnect_ = false;
    ReportInOrder();
}

void PostgresChangeFeed::CatchUp(int64_t latest) {
    if (latest <= reported_) return;
    reported_ = latest;
    // The resync covers queued commits up to latest. With 7 and 9 waiting and latest 7, 7 is
    // dropped and 9 stays until 8 arrives.
    waiting_.erase(waiting_.begin(), waiting_.upper_bound(reported_));
    Report(StoreChange{reported_, {}, true});
    ReportInOrder();
}

void PostgresChangeFeed::Offer(StoreChange change) {
    if (change.sequence > reported_) waiting_.emplace(change.sequence, std::move(change));
    ReportInOrder();
}

void PostgresChangeFeed::ReportInOrder() {
    for (auto next = waiting_.find(reported_ + 1); next != waiting_.end(); next = waiting_.find(reported_ + 1)) {
        // Advanced before the handler runs, so a commit whose handler throws still counts as
        // reported and is not repeated.
        reported_ = next->first;
        Report(next->second);
        waiting_.erase(next);
    }
}

void PostgresChangeFeed::Report(const StoreChange& change) {
    if (!handler_) return;
    try {
        handler_(change);
    } catch (const std::exception& error) {
        Log::Error(std::string("document store change handler failed: ") + error.what());
    }
}

}  // namespace platform
