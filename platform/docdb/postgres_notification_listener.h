#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/docdb/postgres_connection.h"

namespace platform {

// The channel every client of the server store notifies on when it commits.
inline constexpr const char* kPostgresNotifyChannel = "qarvo_docdb";

// Watches the notification channel on a connection of its own, on a thread of its own, and hands each
// arrival to onNotifications in the order the server sent them (commit order). When the connection
// breaks, or cannot be made at first, it retries every second and calls onConnected once it listens
// again, since notifications may have been missed meanwhile. Both callbacks run on the listener's
// thread with its connection, which they may use for reads; they must not block for long. A callback that
// throws makes the listener drop its connection and connect again.
class PostgresNotificationListener {
public:
    using OnNotifications = std::function<void(PostgresConnection&, const std::vector<PostgresNotification>&)>;
    // `reconnected` is false for the connection made by the constructor.
    using OnConnected = std::function<void(PostgresConnection&, bool reconnected)>;

    // Tries to connect and listen before returning (onConnected then runs on the caller's thread), so
    // that when it succeeds no later commit is missed.
    PostgresNotificationListener(PostgresLogin login, OnNotifications onNotifications, OnConnected onConnected);
    // Stops the thread and closes its connection; no callback runs after it returns.
    ~PostgresNotificationListener();
    PostgresNotificationListener(const PostgresNotificationListener&) = delete;
    PostgresNotificationListener& operator=(const PostgresNotificationListener&) = delete;

private:
    void Run();
    void Connect(bool reconnected);
    // True when the server sent something; false when woken to stop or when the time ran out.
    bool WaitForInput(int timeoutMs);
    void Receive();

    PostgresLogin login_;
    OnNotifications onNotifications_;
    OnConnected onConnected_;
    std::unique_ptr<PostgresConnection> connection_;
    bool warnedSinceConnected_ = false;
    int wakeFd_ = -1;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
