#pragma once

#include <memory>
#include <vector>

#include "platform/async/task.h"
#include "player/db/mail.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::Server::Service {

// The player's mailbox: loads it at log-in, purging what can no longer be claimed, and claims the
// reward one mail carries. Keeps no state; main thread only.
class MailService : public BaseService {
public:
    using MailRef = std::shared_ptr<Model::DB::Mail>;

    explicit MailService(const ServerTime& clock) : clock_(clock) {}

    // Every unreceived mail whose reward reads, in stored order; received and unreadable mails are
    // deleted in one batch. While the settings lack the cipher texts or the mail check word no
    // reward reads, so nothing is deleted then (the mails are kept for a session that can read them).
    // Leaves the player cache alone. Fails when the read or the delete fails.
    platform::Task<std::vector<MailRef>> GetMailList();

    // Claims the cached mail of the given mail's serial: marks it received, grants its reward and
    // shows it, sends OnMailReceive and commits. A mail that is not cached or already received does
    // nothing, whatever the caller's copy says. Fails when the commit fails.
    platform::Task<void> ReceiveMail(MailRef mail);

private:
    const ServerTime& clock_;
};

}  // namespace QARVO::Server::Service
