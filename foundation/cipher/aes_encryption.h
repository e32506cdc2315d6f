#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/cipher/server_settings.h"

// The cipher settings are missing or of a shape AES cannot use. The message names the setting and
// the expected form, never its value.
struct CipherConfigurationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Enciphers short texts (AES-CBC with PKCS#7 padding, Base64 text) under the key and
// initialisation vector of the environment's settings, and builds and reads the account-id token:
// the account number behind the configured prefix, enciphered. The settings are checked on every
// use, so a bad configuration is reported instead of enciphering under a wrong key.
// Safe on any thread.
class AESEncryption {
public:
    // The data-access layer hands over the settings it has read; later calls use them.
    static void Configure(const QARVO::Server::ServerSettings& settings);

    // Base64 of the enciphered UTF-8 bytes; the empty text gives one padding block (24 characters).
    // Throws CipherConfigurationError when the key or the initialisation vector is missing or bad.
    static std::string Encrypt(std::string_view plainText);
    // The deciphered text; empty when the text is empty, not Base64, not whole blocks, or its
    // padding is wrong. Throws CipherConfigurationError like Encrypt.
    static std::string Decrypt(std::string_view encryptedText);

    // The token of an account number: Encrypt of "{prefix}.{number}". Throws
    // CipherConfigurationError also when the prefix is missing or holds a ".", since such a token
    // could never be read back.
    static std::string GetAuthOidAccount(int64_t oidAccount);
    // The account number in a token, or -1 when the token is empty, unreadable, carries another
    // prefix, or its number part is not a decimal number (white space around it and a leading sign
    // are allowed). A missing or bad key or initialisation vector throws CipherConfigurationError for
    // any non-empty token, so that a misconfigured cipher never passes for an unknown account; a
    // missing or dotted prefix gives -1 with a warning naming the setting.
    static int64_t GetOidAccount(std::string_view authOidAccount);
};
