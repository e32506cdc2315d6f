#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cloud/commit_pipeline.h"
#include "cloud/server_type.h"
#include "platform/async/task.h"

namespace QARVO::Server {

// An account as the store issued it: the number and its account-id token (the sign-in record's
// "AuthOidAccount").
struct IssuedAccount {
    int64_t OidAccount = 0;
    std::string AuthOidAccount;
};

// Sign-in on a store that many players share (the PostgreSQL server provisioned with account rules).
// There the store itself issues account numbers and tokens, and a connection acts for one account only:
// this installation proves it with its secret (made at first run, kept in `secretFile`, mode 0600; the
// server keeps only a verifier). Until SignIn or CreateAccount succeeds, the store reads nothing but
// the environments' settings and version documents.
//
// On a store one player owns (the embedded file), IsEnforced is false and the game keeps its own
// records and account counter; the operations below then fail with DocDbError(FailedPrecondition).
//
// How a sign-in service uses it, when IsEnforced():
//   1. `auto issued = co_await signIn.SignIn(serverType, authId);` before reading the sign-in record.
//   2. None: a new player. `issued = co_await signIn.CreateAccount(serverType, authId);` replaces the
//      counter transaction; then write the sign-in record with `AuthOidAccount = issued->AuthOidAccount`
//      (the store lets the account write the records that lead to it, nothing else).
//   3. Read the record, stamp it and listen to it as usual, then InitUserRef with issued->OidAccount.
//   4. Linking another sign-in id: `co_await signIn.LinkSignInId(newId);` before writing its record.
// Every operation runs in order with the client's other operations. Main thread only.
class ServerSignIn {
public:
    // Without a file, the secret lives in platform::DefaultInstallSecretFile().
    explicit ServerSignIn(std::shared_ptr<CommitPipeline> pipeline,
                          std::optional<std::filesystem::path> secretFile = std::nullopt);

    bool IsEnforced() const;

    // The account `authId` leads to, with the store now signed in as it; none for an id that has no
    // account yet. Fails with DocDbError(Unauthenticated) when this installation's secret is not the one
    // the id was registered with (another installation's id).
    platform::Task<std::optional<IssuedAccount>> SignIn(ServerType serverType, std::string authId) const;
    // Registers `authId` with the environment's next account number and signs in as it. Fails with
    // DocDbError(Aborted) when the id already has an account, FailedPrecondition when the environment
    // is not provisioned.
    platform::Task<IssuedAccount> CreateAccount(ServerType serverType, std::string authId) const;
    // Lets `authId` lead to the signed-in account too. Fails with DocDbError(Aborted) when it leads to
    // another account, PermissionDenied before a sign-in.
    platform::Task<void> LinkSignInId(std::string authId) const;

private:
    std::string Secret() const;

    std::shared_ptr<CommitPipeline> pipeline_;
    std::optional<std::filesystem::path> secretFile_;
};

}  // namespace QARVO::Server
