/*
 * Derives newcomer and returning-player status from the server-set times of a sign-in record.
 * Created and LatestLogon may hold no readable time, so each use goes through TimestampOf and
 * handles the empty case. Touch has to run while LatestLogon still holds the previous log-on,
 * because it takes that field as the earlier time.
 */
#include "player/db/auth.h"

#include "foundation/cipher/aes_encryption.h"
#include "platform/datetime/time_span.h"
#include "player/db/auth_req.h"
#include "player/db/document_fields.h"
#include "player/db/secret_text.h"

namespace QARVO::Model::DB {

namespace {

// The time a server-set field holds; none while it is the placeholder of a write not read back yet.
std::optional<platform::Timestamp> TimestampOf(const platform::Value& value) {
    if (value.Type() != platform::ValueType::Timestamp) return std::nullopt;
    return value.AsTimestamp();
}

platform::DateTime DateTimeOf(platform::Timestamp timestamp) { return document_detail::ToDateTime(timestamp); }

}  // namespace

// LatestLogonTime is read anew from the source's LatestLogon, not copied from its namesake.
// PrevLatestLogonTime and IsReturn start at their defaults, so what Touch found does not travel
// with a copy.
Auth::Auth(const Auth& other)
    : IDBModel(other),
      AuthId(other.AuthId),
      AuthType(other.AuthType),
      AuthOidAccount(other.AuthOidAccount),
      Country(other.Country),
      TimeOffset(other.TimeOffset),
      Created(other.Created),
      LatestLogon(other.LatestLogon),
      PrivacyConsentTime(other.PrivacyConsentTime),
      LatestLogonTime(TimestampOf(other.LatestLogon)) {}

Auth::Auth(const Service::AuthReq& request)
    : AuthId(request.AuthId), AuthType(static_cast<uint8_t>(request.AuthType)), Country(request.Country) {}

int64_t Auth::OidAccount() const { return AESEncryption::GetOidAccount(AuthOidAccount); }

platform::DateTime Auth::NewbieEndDate() const {
    const auto created = TimestampOf(Created);
    // Without a readable creation time the period starts at the zero date-time, so it is long over
    // at any present-day log-on.
    const platform::DateTime start = created ? DateTimeOf(*created) : platform::DateTime(0, platform::DateTimeKind::Utc);
    return start.AddDays(NewbiePeriod);
}

bool Auth::IsNewbee() const {
    // The time kept at copying wins, so the answer holds even after LatestLogon is overwritten
    // with a placeholder.
    const auto latest = LatestLogonTime ? LatestLogonTime : TimestampOf(LatestLogon);
    if (!latest) return false;
    // Strict: created on day 1 at 10:00, the period ends on day 9 at 10:00, and a log-on at that
    // very moment is no longer a newcomer's.
    return NewbieEndDate() > DateTimeOf(*latest);
}

void Auth::Touch() {
    PrevLatestLogonTime = TimestampOf(LatestLogon);
    // With no earlier time to compare, IsReturn keeps its value.
    if (!PrevLatestLogonTime) return;
    const platform::TimeSpan absence = platform::DateTime::UtcNow().Date() - DateTimeOf(*PrevLatestLogonTime).Date();
    // Both sides are cut to their dates, so calendar days count: from day 1 at 23:59 to day 22 at
    // 00:01 is 21 days and a return.
    IsReturn = absence.TotalDays() >= DaysForReturn;
}

std::string Auth::GetToString() const {
    return "Auth => AuthId : " + ShortenSecret(AuthId) + ", AuthType : " + std::to_string(AuthType) +
           ", AuthOidAccount : " + ShortenSecret(AuthOidAccount) + ", OidAccount : " + std::to_string(OidAccount());
}

}  // namespace QARVO::Model::DB
