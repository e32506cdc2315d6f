#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cloud/server_type.h"
#include "platform/async/task.h"
#include "platform/docdb/docdb_client.h"
#include "player/db/server_version.h"

namespace QARVO::Server {

// What one provisioning run wrote, by name only: the settings texts are never shown.
struct ProvisionResult {
    // The settings fields this run created, in document order.
    std::vector<std::string> SettingsWritten;
    bool CounterCreated = false;
    // The store issues account numbers itself (a store shared by many players): no counter document.
    bool ServerIssuesAccounts = false;
};

// Makes an environment of a store ready for the game, in one commit:
// - the settings document "Server"/{type} gets each of AESKEY (32 characters, AES-256), AESVAL
//   (16), EncryptOIDKey, EncryptMailKey and StartDate (this UTC day's midnight) that it lacks. The
//   texts are drawn from the system's cryptographic source for this store alone; a value already
//   there is never replaced, since the tokens and mail references already issued depend on it.
// - the account counter "Server"/{type}/"Counter"/"User" is created at 0 when absent, never reset;
//   a store that issues account numbers itself (see platform::AccountGate) gets none.
// - the version document "Version"/{type} becomes `version` (its ServerType set to the type).
// It writes straight through the client, so a failure fails the task at once. Run it from one place
// at a time: two runs on a fresh environment at once could each draw texts.
platform::Task<ProvisionResult> ProvisionStore(std::shared_ptr<platform::DocDbClient> client, ServerType serverType,
                                               Model::DB::ServerVersion version);

}  // namespace QARVO::Server
