/*
 * Checks that the install secret is created once in a file only its owner can use, is returned
 * unchanged afterwards, and is never silently replaced when the file is damaged.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/docdb/install_secret.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

unsigned ModeOf(const std::filesystem::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    // The mask drops the file type bits and keeps the owner, group and other permissions.
    return status.st_mode & 0777;
}

TEST(InstallSecret, MadeOnceInAPrivateFileAndKept) {
    test_support::TemporaryFolder folder;
    const auto file = folder.Path() / "fresh" / "install-secret";
    const std::string secret = LoadOrCreateInstallSecret(file);
    EXPECT_EQ(secret.size(), 43u);
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(ModeOf(file.parent_path()), 0700u);
    EXPECT_EQ(LoadOrCreateInstallSecret(file), secret);
    EXPECT_NE(LoadOrCreateInstallSecret(folder.Path() / "other"), secret);
    // Counts the entries in the new folder, where the secret itself must be the only one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1) << "a draft was left";
}

TEST(InstallSecret, AReadableCopyIsMadePrivate) {
    test_support::TemporaryFolder folder;
    const auto file = folder.Path() / "install-secret";
    const std::string secret = LoadOrCreateInstallSecret(file);
    // Loosens the file after its creation. The next load has to restore 0600 and still return the
    // same secret.
    std::filesystem::permissions(file, std::filesystem::perms::others_read, std::filesystem::perm_options::add);
    EXPECT_EQ(LoadOrCreateInstallSecret(file), secret);
    EXPECT_EQ(ModeOf(file), 0600u);
}

TEST(InstallSecret, ADamagedFileIsReportedAndNotReplaced) {
    test_support::TemporaryFolder folder;
    // The third sample has the 43 characters of a real secret, so a check of the length alone
    // would let it through.
    for (const std::string& damaged : {std::string(), std::string("short\n"), std::string(43, '*') + "\n"}) {
        folder.Write("install-secret", damaged);
        EXPECT_THROW(LoadOrCreateInstallSecret(folder.Path() / "install-secret"), std::runtime_error);
        std::ifstream in(folder.Path() / "install-secret");
        // The damaged bytes must still be there exactly as written, which shows that the failed
        // load did not touch the file.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    }
}

}  // namespace
}  // namespace platform
