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
// arrival to on_notifications in the order the server sent them (commit order). When the connection
// breaks, or cannot be made at first, it retries every second and calls on_connected once it listens
// again, since notifications may have been missed meanwhile. Both callbacks run on the listener's
// thread with its connection, which they may use for reads; they must not block for long. A callback that
// throws makes the listener drop its connection and connect again.
class PostgresNotificationListener {
public:
    using OnNotifications = std::function<void(PostgresConnection&, const std::vector<PostgresNotification>&)>;
    // `reconnected` is false for the connection made by the constructor.
    using OnConnected = std::function<void(PostgresConnection&, bool reconnected)>;

    // Tries to connect and listen before returning (on_connected then runs on the caller's thread), so
    // that when it succeeds no later commit is missed.
    PostgresNotificationListener(PostgresLogin login, OnNotifications on_notifications, OnConnected on_connected);
    // Stops the thread and closes its connection; no callback runs after it returns.
    ~PostgresNotificationListener();
    PostgresNotificationListener(const PostgresNotificationListener&) = delete;
    PostgresNotificationListener& operator=(const PostgresNotificationListener&) = delete;

private:
    void Run();
    void Connect(bool reconnected);
    // True when the server sent something; false when woken to stop or when the time ran out.
    bool WaitForInput(int timeout_ms);
    void Receive();

    PostgresLogin login_;
    OnNotifications on_notifications_;
    OnConnected on_connected_;
    std::unique_ptr<PostgresConnection> connection_;
    bool warned_since_connected_ = false;
    int wake_fd_ = -1;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
