/*
 * Derives the friend's account number from the stored key on each call, and prints the key only in
 * shortened form.
 */
#include "player/db/my_friend.h"

#include "foundation/cipher/aes_encryption.h"
#include "player/db/secret_text.h"

namespace QARVO::Model::DB {

int64_t MyFriend::OidAccount() const { return AESEncryption::GetOidAccount(AuthOidAccount); }

std::string MyFriend::GetToString() const { return "MyFriend => AuthOidAccount : " + ShortenSecret(AuthOidAccount); }

}  // namespace QARVO::Model::DB
