/*
 * Resolves a mail's enciphered reward reference to its fixed reward row: decipher, compare the
 * check word, then look up the id behind it.
 */
#include "player/db/mail.h"

#include "foundation/cipher/server_settings.h"
#include "data/static_data/store_tables.h"
#include "foundation/cipher/aes_encryption.h"

namespace QARVO::Model::DB {

namespace {

// The reward id behind the check word; empty unless the text is exactly "<check word>.<id>".
std::string RewardIdBehind(std::string_view plain, std::string_view checkWord) {
    const size_t dot = plain.find('.');
    // With check word "abc", "abc.r1" yields "r1", while "abcr1" and "abc.r1.x" yield nothing.
    if (dot == std::string_view::npos || plain.find('.', dot + 1) != std::string_view::npos) return {};
    if (plain.substr(0, dot) != checkWord) return {};
    return std::string(plain.substr(dot + 1));
}

}  // namespace

const StaticData::FixedRewardInfo* Mail::RewardInfo(const Server::ServerSettings& settings) const {
    return rewardInfo_.Get([&]() -> const StaticData::FixedRewardInfo* {
        // Tested before deciphering because the check word is dereferenced further down.
        if (!settings.EncryptMailKey) return nullptr;
        std::string plain;
        try {
            plain = AESEncryption::Decrypt(RewardId);
        } catch (const CipherConfigurationError&) {
            return nullptr;
        }
        const std::string rewardId = RewardIdBehind(plain, *settings.EncryptMailKey);
        // A text that ends at its dot also gives an empty id, so this one test covers both a
        // rejected reference and a blank id.
        return rewardId.empty() ? nullptr : StaticData::FindFixedReward(rewardId);
    });
}

}  // namespace QARVO::Model::DB
