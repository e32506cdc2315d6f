#include "platform/docdb/install_secret.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/crypto/crypto_random.h"
#include "platform/settings/installed_settings.h"

namespace platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// 43 characters of 62 carry more than 256 bits.
constexpr size_t kSecretLength = 43;

std::runtime_error Failure(const std::string& what, const std::filesystem::path& file) {
    return std::runtime_error(what + " " + file.string() + (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
}

bool IsSecret(const std::string& text) {
    return text.size() == kSecretLength && text.find_first_not_of(kAlphabet) == std::string::npos;
}

void MakePrivateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (folder.empty() || std::filesystem::exists(folder, error)) return;
    std::filesystem::create_directories(folder, error);
    if (!error) std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error) throw std::runtime_error("cannot create the folder " + folder.string() + ": " + error.message());
}

// Writes a fresh secret to a file of its own and links it into place, which fails when another process
// got there first: the file that is in place is then the one both use.
void CreateIfMissing(const std::filesystem::path& file) {
    const std::filesystem::path draft = file.string() + ".draft-" + std::to_string(getpid());
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) throw Failure("cannot create", draft);
    const std::string secret = CryptoRandom::String(kSecretLength, kAlphabet) + "\n";
    const bool written = ::write(descriptor, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size()) &&
                         ::fsync(descriptor) == 0;
    ::close(descriptor);
    const bool linked = written && (::link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST);
    const int saved = errno;
    ::unlink(draft.c_str());
    errno = saved;
    if (!linked) throw Failure("cannot store the installation secret in", file);
}

}  // namespace

std::string LoadOrCreateInstallSecret(const std::filesystem::path& file) {
    errno = 0;
    MakePrivateFolder(file.parent_path());
    if (::access(file.c_str(), F_OK) != 0) CreateIfMissing(file);
    // A copy made readable to others (restored from a backup, say) is made private again.
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0 && (status.st_mode & 077) != 0) ::chmod(file.c_str(), 0600);
    std::ifstream in(file);
    if (!in) throw Failure("cannot read the installation secret in", file);
    std::string secret;
    std::getline(in, secret);
    if (!IsSecret(secret)) {
        errno = 0;
        throw Failure("the installation secret is damaged; it is not replaced, since the account depends on it:", file);
    }
    return secret;
}

std::filesystem::path DefaultInstallSecretFile() {
    return InstalledGameSettings().userDataFolder / "install-secret";
}

}  // namespace platform
