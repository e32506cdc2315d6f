/*
 * Builds and copies account records, stamps their session times and renders them for logs. The
 * account number is not stored: each call to OidAccount reads it out of AuthOidAccount again.
 */
#include "player/db/account.h"

#include "foundation/time/server_time.h"
#include "foundation/cipher/aes_encryption.h"
#include "platform/datetime/time_span.h"
#include "player/db/secret_text.h"
#include "player/my_info/my_info.h"

namespace QARVO::Model::DB {

namespace {

constexpr double kSessionMinutes = 30;

}  // namespace

// SessionExpiry and SessionLastUpdateTime are not carried over, so a copy starts with the minimum
// date-time in both. Declaring this constructor also means that constructing from a temporary
// copies, and a new field must be added to this list by hand.
Account::Account(const Account& other)
    : IDBModel(other),
      AuthId(other.AuthId),
      AuthOidAccount(other.AuthOidAccount),
      Nickname(other.Nickname),
      Level(other.Level),
      Exp(other.Exp),
      SessionKey(other.SessionKey) {}

Account::Account(std::string authOidAccount, std::string nickname)
    : AuthId(MyInfo::DeviceId()), AuthOidAccount(std::move(authOidAccount)), Nickname(std::move(nickname)), Level(1) {}

int64_t Account::OidAccount() const { return AESEncryption::GetOidAccount(AuthOidAccount); }

void Account::UpdateSessionKey(std::string key, platform::DateTime expiry, const ServerTime& clock) {
    SessionKey = std::move(key);
    SessionExpiry = expiry;
    // Lies 30 minutes ahead of the server's UTC clock: an update at 12:00 stores 12:30.
    SessionLastUpdateTime = clock.Utc.AddMinutes(kSessionMinutes);
}

std::string Account::GetToString() const {
    return "Account => AuthId : " + ShortenSecret(AuthId) + ", AuthOidAccount : " + ShortenSecret(AuthOidAccount) +
           ", OidAccount : " + std::to_string(OidAccount()) + ", Nickname : " + Nickname + ", Level : " + std::to_string(Level);
}

}  // namespace QARVO::Model::DB
