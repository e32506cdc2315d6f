#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The random secret of this installation, made at its first run and kept in a file only its user may
// read (mode 0600). A store shared by many players keeps only a verifier of it, so the secret proves that
// a sign-in comes from the installation that registered the sign-in id. The file is never replaced: a new
// secret would lock the installation out of its account.
//
// Returns the secret in `file`, creating the file (and its folder, private to the user) with a fresh
// secret when it does not exist; two processes creating it at once end with the same secret. Throws
// std::runtime_error when the file cannot be made or read, or holds no secret this function wrote.
std::string LoadOrCreateInstallSecret(const std::filesystem::path& file);

// "install-secret" in the user-data folder of the installed settings, beside the embedded store's file.
std::filesystem::path DefaultInstallSecretFile();

}  // namespace platform
