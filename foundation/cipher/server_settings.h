#pragma once

#include <optional>
#include <string>

namespace QARVO::Server {

// The per-environment settings read from the settings document "Server"/{server type}. Each field
// is absent until the data-access layer has read the document, and stays absent when the document
// lacks it. The values are secrets of the environment: never logged, never built into the program.
struct ServerSettings {
    // The text cipher's key: 16, 24 or 32 UTF-8 bytes (AES-128, -192 or -256).
    std::optional<std::string> AESKEY;
    // The text cipher's initialisation vector: 16 UTF-8 bytes.
    std::optional<std::string> AESVAL;
    // Prefix of the account-id token; holds no ".".
    std::optional<std::string> EncryptOIDKey;
    // Prefix of the mail reward reference; holds no ".".
    std::optional<std::string> EncryptMailKey;
};

}  // namespace QARVO::Server
