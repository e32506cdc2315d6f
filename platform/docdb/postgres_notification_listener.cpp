/*
 * Runs a loop that waits on two descriptors at once, the server's socket and an eventfd that the
 * destructor uses to end the wait. A missing connection_ is the loop's sign to pause and connect
 * again, so both Connect and Receive report failure simply by resetting it. Only the constructor
 * touches the connection outside the loop's thread, and it does so before that thread starts.
 */
#include "platform/docdb/postgres_notification_listener.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr int kReconnectDelayMs = 1000;

}  // namespace

PostgresNotificationListener::PostgresNotificationListener(PostgresLogin login, OnNotifications onNotifications,
                                                           OnConnected onConnected)
    : login_(std::move(login)), onNotifications_(std::move(onNotifications)), onConnected_(std::move(onConnected)) {
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) throw std::system_error(errno, std::generic_category(), "Could not create a listener wake-up");
    Connect(false);
    thread_ = std::thread([this] { Run(); });
}

PostgresNotificationListener::~PostgresNotificationListener() {
    stopping_ = true;
    const uint64_t one = 1;
    // The eventfd is never read, so it stays readable: a stop that arrives just before poll still
    // ends the wait at once.
    [[maybe_unused]] ssize_t written = write(wakeFd_, &one, sizeof one);
    thread_.join();
    close(wakeFd_);
}

void PostgresNotificationListener::Run() {
    while (!stopping_) {
        if (!connection_) {
            // Without a connection this serves as a pause between attempts that the destructor can
            // cut short.
            WaitForInput(kReconnectDelayMs);
            if (!stopping_) Connect(true);
        } else if (WaitForInput(-1)) {
            Receive();
        }
    }
}

void PostgresNotificationListener::Connect(bool reconnected) {
    try {
        connection_ = std::make_unique<PostgresConnection>(login_);
        // LISTEN comes before onConnected, so a commit made while the callback reads is already
        // being queued.
        connection_->Execute(std::string("LISTEN ") + kPostgresNotifyChannel);
        onConnected_(*connection_, reconnected);
        warnedSinceConnected_ = false;
    } catch (const std::exception& error) {
        connection_.reset();
        if (!warnedSinceConnected_) {
            Log::Warning(std::string("Document listeners cannot reach PostgreSQL, retrying every second: ") +
                         error.what());
            warnedSinceConnected_ = true;
        }
    }
}

bool PostgresNotificationListener::WaitForInput(int timeoutMs) {
    // poll ignores a negative descriptor, so without a connection only the wake-up is watched.
    pollfd watched[2] = {{wakeFd_, POLLIN, 0}, {connection_ ? connection_->Socket() : -1, POLLIN, 0}};
    const int ready = poll(watched, 2, timeoutMs);
    if (ready <= 0 || stopping_) return false;
    return (watched[1].revents & (POLLIN | POLLERR | POLLHUP)) != 0;
}

void PostgresNotificationListener::Receive() {
    try {
        std::vector<PostgresNotification> received = connection_->TakeNotifications();
        if (!received.empty()) onNotifications_(*connection_, received);
        // Checked after the hand-over, so notifications that arrived before the server closed the
        // link are still delivered.
        if (connection_->IsLost()) throw PostgresError("the server closed the connection", "", true);
    } catch (const std::exception& error) {
        // Whatever went wrong, listening again from a fresh connection makes the owner read everything
        // again (onConnected), so nothing stays missed.
        Log::Warning(std::string("Document listeners lost track of PostgreSQL, reconnecting: ") + error.what());
        // The warning above already told of the outage, so failed attempts to reconnect stay quiet
        // until one succeeds.
        warnedSinceConnected_ = true;
        connection_.reset();
    }
}

}  // namespace platform
