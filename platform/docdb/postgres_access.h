#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class PostgresConnection;

// Who a connection to the server store acts for.
enum class PostgresSessionKind {
    Full,     // the store's owner (or a store without account rules): every document
    Guest,    // the shared sign-in login: environment settings and versions by id, creating and finding accounts
    Account,  // one player's login: that account's documents only
};

struct PostgresSession {
    // Whether the store has account rules at all (ProvisionPostgresAccess ran on it).
    bool provisioned = false;
    PostgresSessionKind kind = PostgresSessionKind::Full;
    // For an account: its environment, account number and account-id token.
    std::string environment;
    int64_t account = 0;
    std::string token;
};

// Reads who the connection acts for, in the connection's current schema.
PostgresSession ReadPostgresSession(PostgresConnection& connection);

// Makes the store in the connection's current schema hold many players safely. Run by the store's owner
// (a role that may create roles); safe to run again, it replaces the rules and keeps the data. Creates:
// - a login per account, made by qarvo_create_account when a new sign-in id registers (a member of the
//   store's players role, which holds the privileges): its password is
//   the installation's secret, kept by the server only as a SCRAM verifier, so knowing a sign-in id
//   does not let anyone sign in as its player;
// - a server-side sequence per environment for account numbers and the token built from the
//   environment's settings document (which must then exist, see the provisioning tool);
// - row-level rules: an account reads and writes its "Account" document with everything under it, its
//   "Friend" profile, its ranking entries and the sign-in records that lead to it; it lists its
//   partition's "Friend" and "Ranking" documents; it reads its environment's settings, version and
//   coupon documents by id only. Commits take their place through a function, so the commit counter
//   and the account counters are written by the server alone.
// - `guestRole` (created without a password when missing, a login that must not be a superuser):
//   the shared login that clients connect with before sign-in. Every client carries its proof, and a
//   role may always change its own password, so it must prove itself by something a client cannot
//   change: a client certificate (pg_hba "cert"), or a pooler's own login. It may hold a fifth of the
//   server's connections, an account login eight; the store's owner may end the sessions of both, so
//   that a commit slot held too long is taken back (see qarvo_take_commit_slot).
// - documents that are maps of fields only (a check on rows written from now on).
// Throws DocDbError(InvalidArgument) for a guest role name that is no plain identifier, PostgresError
// for what the server refuses.
void ProvisionPostgresAccess(PostgresConnection& connection, const std::string& guestRole);

}  // namespace platform
