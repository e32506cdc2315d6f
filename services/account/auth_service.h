#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/async/task.h"
#include "platform/datetime/date_time.h"
#include "platform/docdb/document.h"
#include "player/db/auth.h"
#include "player/db/auth_req.h"
#include "services/base_service.h"

namespace QARVO::Server::Service {

// Where the sign-in puts the server clock (the service manager hands over the game manager's).
struct ServerClockHook {
    // True when the clock follows the device's UTC time instead of the sign-in stamp.
    std::function<bool()> UseLocalTime;
    // The UTC time and the player's offset from UTC in hours.
    std::function<void(platform::DateTime, double)> SetServerUtcTime;
    // The clock's current UTC time.
    std::function<platform::DateTime()> ServerUtcNow;
};

// Turns a sign-in request into a signed-in device: reads or creates the sign-in record, stamps the
// log-on, takes the stamped record once from its listener into the player cache, opens the
// account's document paths, keeps the account number in the preferences, sets the server clock
// and announces OnUpdateAuthCompleted. A failed store operation ends the sign-in where it stands,
// logged and without the event. Main thread only.
class AuthService : public BaseService {
public:
    explicit AuthService(ServerClockHook clock);

    // Fire-and-forget; an empty sign-in id does nothing.
    void CheckAuth(Model::Service::AuthReq authReq);
    // The listener callback: works once per sign-in.
    void OnUpdateAuth(const std::optional<platform::Document>& snapshot);
    // Fire-and-forget: records the consent time now and overwrites the stored record.
    void AgreePrivacyConsent();

    // Whether the latest CheckAuth created the record.
    bool IsNewUser() const { return _isNewUser; }

private:
    static platform::Task<void> SignIn(AuthService* self, std::weak_ptr<bool> alive, Model::Service::AuthReq authReq);
    // On a store many players share, the store issues the account: signs in as the id's account, or
    // registers a new one, and makes sure its record exists.
    struct SharedStoreSignIn {
        std::shared_ptr<Model::DB::Auth> auth;
        bool created = false;
    };
    static platform::Task<SharedStoreSignIn> SignInToSharedStore(const Model::Service::AuthReq& authReq);
    static std::shared_ptr<Model::DB::Auth> NewRecord(const Model::Service::AuthReq& authReq);

    ServerClockHook clock_;
    bool _isNewUser = false;
    // Lets the listener and the sign-in task outlive the service harmlessly.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace QARVO::Server::Service
