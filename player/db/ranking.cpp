/*
 * Derives the account number of a ranking record from its stored key, compares two records field
 * by field and builds the text form.
 */
#include "player/db/ranking.h"

#include "foundation/cipher/aes_encryption.h"

namespace QARVO::Model::DB {

int64_t Ranking::OidAccount() const { return AESEncryption::GetOidAccount(AuthOidAccount); }

bool Ranking::IsSame(const Ranking* other) const {
    // The null test must come first, as the rest reads through the pointer. Keys are compared as
    // stored text, without deriving either account number.
    return other != nullptr && AuthOidAccount == other->AuthOidAccount && ChallengeRaidScore == other->ChallengeRaidScore &&
           ChallengeInfinityScore == other->ChallengeInfinityScore && BattlePower == other->BattlePower;
}

std::string Ranking::GetToString() const {
    // Prints the derived number, so the stored key itself stays out of the text.
    return "Ranking => OidAccount : " + std::to_string(OidAccount()) + ", BattlePower : " + std::to_string(BattlePower) +
           ",ChallengeRaidScore : " + std::to_string(ChallengeRaidScore) +
           ", ChallengeInfinityScore : " + std::to_string(ChallengeInfinityScore);
}

}  // namespace QARVO::Model::DB
