/*
 * Enciphers and deciphers texts and account-id tokens under one process-wide copy of the settings.
 * A public call takes a snapshot of them, has KeysOf check the key material, and runs the cipher
 * without holding the lock. Bad key material leaves as an exception, whereas unreadable cipher
 * text comes back as an empty text, which GetOidAccount turns into -1. Until Configure has run the
 * settings are absent, so enciphering throws.
 */
#include "foundation/cipher/aes_encryption.h"

#include <mutex>
#include <optional>
#include <vector>

#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/crypto_error.h"
#include "platform/format/decimal_number.h"
#include "platform/core/log.h"

namespace {

using QARVO::Server::ServerSettings;

std::mutex settingsMutex;
ServerSettings currentSettings;

// Returns a copy, finished before the lock is released, so a concurrent Configure cannot change
// settings that a call is already using.
ServerSettings Settings() {
    std::lock_guard lock(settingsMutex);
    return currentSettings;
}

struct CipherKeys {
    std::vector<uint8_t> key;
    std::vector<uint8_t> iv;
};

std::vector<uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Tests presence before size, since an empty optional must not be dereferenced. Sizes count bytes,
// so a non-ASCII character counts more than once, and the messages carry just the length.
CipherKeys KeysOf(const ServerSettings& settings) {
    if (!settings.AESKEY) throw CipherConfigurationError("AESKEY is not set");
    const size_t keyBytes = settings.AESKEY->size();
    if (keyBytes != 16 && keyBytes != 24 && keyBytes != 32) {
        throw CipherConfigurationError("AESKEY must be 16, 24 or 32 bytes, not " + std::to_string(keyBytes));
    }
    if (!settings.AESVAL) throw CipherConfigurationError("AESVAL is not set");
    if (settings.AESVAL->size() != platform::Aes::kBlockSize) {
        throw CipherConfigurationError("AESVAL must be 16 bytes, not " + std::to_string(settings.AESVAL->size()));
    }
    return {BytesOf(*settings.AESKEY), BytesOf(*settings.AESVAL)};
}

// The result refers into `settings`, which must therefore outlive it; callers pass a local
// snapshot.
const std::string& TokenPrefixOf(const ServerSettings& settings) {
    if (!settings.EncryptOIDKey) throw CipherConfigurationError("EncryptOIDKey is not set");
    // The dot separates prefix from number: prefix "a.b" with account 7 would give "a.b.7", which
    // AccountNumberIn rejects for its second dot.
    if (settings.EncryptOIDKey->find('.') != std::string::npos) {
        throw CipherConfigurationError("EncryptOIDKey must not contain a '.'");
    }
    return *settings.EncryptOIDKey;
}

std::string EncryptWith(const CipherKeys& keys, std::string_view plainText) {
    return platform::Base64::Encode(platform::Aes::EncryptCbc(keys.key, keys.iv, BytesOf(plainText)));
}

std::string DecryptWith(const CipherKeys& keys, std::string_view encryptedText) {
    const auto cipherBytes = platform::Base64::TryDecode(encryptedText);
    // Padding makes even an empty text one full block, so zero cipher bytes cannot be a valid
    // message.
    if (!cipherBytes || cipherBytes->empty()) return {};
    try {
        const auto plainBytes = platform::Aes::DecryptCbc(keys.key, keys.iv, *cipherBytes);
        return {plainBytes.begin(), plainBytes.end()};
    } catch (const platform::CryptoError&) {
        return {};
    }
}

// The number of a token's plain text "{prefix}.{number}": exactly one ".", the exact prefix before it,
// and a number as the class library's parser reads it (white space around and a sign allowed).
std::optional<int64_t> AccountNumberIn(std::string_view plainText, std::string_view prefix) {
    const size_t dot = plainText.find('.');
    // With prefix "ab", "ab.42" yields 42, while "ab42" and "ab.4.2" yield nothing.
    if (dot == std::string_view::npos || plainText.find('.', dot + 1) != std::string_view::npos) return std::nullopt;
    if (plainText.substr(0, dot) != prefix) return std::nullopt;
    return platform::DecimalNumber::ReadInt64(plainText.substr(dot + 1));
}

}  // namespace

void AESEncryption::Configure(const ServerSettings& settings) {
    std::lock_guard lock(settingsMutex);
    currentSettings = settings;
}

std::string AESEncryption::Encrypt(std::string_view plainText) { return EncryptWith(KeysOf(Settings()), plainText); }

std::string AESEncryption::Decrypt(std::string_view encryptedText) {
    return DecryptWith(KeysOf(Settings()), encryptedText);
}

std::string AESEncryption::GetAuthOidAccount(int64_t oidAccount) {
    // Prefix and key come from the same snapshot, so a token never mixes two configurations.
    const ServerSettings settings = Settings();
    const std::string plainText = TokenPrefixOf(settings) + "." + std::to_string(oidAccount);
    return EncryptWith(KeysOf(settings), plainText);
}

int64_t AESEncryption::GetOidAccount(std::string_view authOidAccount) {
    // Tested before the key is looked at, so an empty token gives -1 even when nothing is
    // configured.
    if (authOidAccount.empty()) return -1;
    const ServerSettings settings = Settings();
    // Stays outside the try block so that a key error reaches the caller; the catch below handles
    // just the prefix error.
    const std::string plainText = DecryptWith(KeysOf(settings), authOidAccount);
    if (plainText.empty()) return -1;
    try {
        return AccountNumberIn(plainText, TokenPrefixOf(settings)).value_or(-1);
    } catch (const CipherConfigurationError& error) {
        platform::Log::Warning(std::string("An account-id token cannot be read: ") + error.what());
        return -1;
    }
}
