#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// An account as the store issued it: its number and its account-id token.
struct StoreAccount {
    int64_t account = 0;
    std::string token;
};

// The sign-in of a store shared by many players (the server store with account rules). Such a store
// issues account numbers and tokens itself and lets each connection act for one account only, proven
// by the installation's secret. Until a sign-in, the store acts as the shared sign-in login, which
// reads the environments' settings and version documents and nothing else. Blocking, like the store.
class AccountGate {
public:
    virtual ~AccountGate() = default;

    // Registers `authId` in `environment` ("Dev", "Alpha", "Live", "Review") with the next account
    // number, whose token the store builds from the environment's settings document, keeps `secret`
    // only as a verifier, and signs the store in as the new account. Fails with DocDbError:
    // InvalidArgument for an unknown environment or a bad id, Aborted when the id already has an
    // account, FailedPrecondition when the environment's settings lack the cipher texts.
    virtual StoreAccount CreateAccount(const std::string& environment, const std::string& authId,
                                       const std::string& secret) = 0;
    // Signs the store in as the account `authId` leads to; none when it leads to no account.
    // Fails with DocDbError(Unauthenticated), staying signed in as before, when `secret` is not the one
    // the account was registered (or linked) with.
    virtual std::optional<StoreAccount> SignIn(const std::string& environment, const std::string& authId,
                                               const std::string& secret) = 0;
    // Lets `authId` also lead to the signed-in account (an id that already does is fine). Fails with
    // DocDbError: PermissionDenied before a sign-in, Aborted when the id leads to another account.
    // Nothing proves that the id is the player's own, so it leads here only until its owner registers
    // it with CreateAccount, which takes it back.
    virtual void LinkSignInId(const std::string& authId) = 0;
};

}  // namespace platform
