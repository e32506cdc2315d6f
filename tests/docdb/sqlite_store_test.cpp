#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/document_store_factory.h"
#include "platform/docdb/sqlite_store.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

DocDbErrorCode OpenFailure(const std::filesystem::path& file) {
    try {
        OpenSqliteStore(file);
    } catch (const DocDbError& error) {
        return error.Code();
    }
    ADD_FAILURE() << "the store opened";
    return DocDbErrorCode::Internal;
}

void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string QueryText(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    std::string text;
    if (sqlite3_step(statement) == SQLITE_ROW) text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
}

mode_t Permissions(const std::filesystem::path& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 0777;
}

Fields Levelled(int64_t level) { return {{"Level", level}}; }

TEST(SqliteStoreFile, OpensInTheUserDataFolderWithOwnerOnlyPermissions) {
    test_support::TemporaryFolder folder;
    const auto home = folder.Path() / "profile" / "qarvo";
    GameSettings settings;
    settings.userDataFolder = home;

    auto store = OpenDocumentStore(settings);
    store->Commit({{Write{WriteKind::Set, DocumentPath({"Players", "p1"}), Levelled(1)}}, {}});

    EXPECT_EQ(store->Name(), "sqlite");
    EXPECT_EQ(Permissions(home), 0700u);
    EXPECT_EQ(Permissions(home / "qarvo.db"), 0600u);
    EXPECT_EQ(QueryText(home / "qarvo.db", "PRAGMA journal_mode"), "wal");
}

TEST(SqliteStoreFile, AFileOthersMayReadIsMadePrivate) {
    test_support::TemporaryFolder folder;
    const auto file = folder.Path() / "qarvo.db";
    OpenSqliteStore(file).reset();
    std::filesystem::permissions(file, std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    auto store = OpenSqliteStore(file);
    store->Commit({{Write{WriteKind::Set, DocumentPath({"Players", "p1"}), Levelled(1)}}, {}});
    EXPECT_EQ(Permissions(file), 0600u);
    EXPECT_EQ(Permissions(file.string() + "-wal"), 0600u);
}

TEST(SqliteStoreFile, DocumentsSurviveReopening) {
    test_support::TemporaryFolder folder;
    const auto file = folder.Path() / "qarvo.db";
    const DocumentPath path({"Players", "p1"});
    int64_t sequence = 0;
    {
        auto store = OpenSqliteStore(file);
        sequence = store->Commit({{Write{WriteKind::Set, path, Levelled(7)}}, {}});
    }
    auto reopened = OpenSqliteStore(file);
    const auto read = reopened->Get(path);
    ASSERT_TRUE(read.document);
    EXPECT_EQ(read.document->fields, Levelled(7));
    EXPECT_EQ(read.sequence, sequence);
    EXPECT_GT(reopened->Commit({{Write{WriteKind::Delete, path, {}}}, {}}), sequence);
}

TEST(SqliteStoreFile, RefusesFilesItCannotTrust) {
    test_support::TemporaryFolder folder;
    const auto newer = folder.Path() / "newer.db";
    OpenSqliteStore(newer);
    RunSql(newer, "PRAGMA user_version = " + std::to_string(kSqliteSchemaVersion + 1));
    EXPECT_EQ(OpenFailure(newer), DocDbErrorCode::FailedPrecondition);

    const auto foreign = folder.Path() / "foreign.db";
    RunSql(foreign, "CREATE TABLE scores (value INTEGER)");
    EXPECT_EQ(OpenFailure(foreign), DocDbErrorCode::DataLoss);

    const auto text = folder.Path() / "text.db";
    std::ofstream(text) << "this is not a database, and it is long enough to fill a header page of one......";
    EXPECT_EQ(OpenFailure(text), DocDbErrorCode::DataLoss);
}

TEST(SqliteStoreFile, UnknownConnectionSettingIsRefusedWithoutRepeatingIt) {
    DocumentStoreSettings settings;
    settings.connection = "mysql://player:secret@host/db";
    try {
        OpenDocumentStore(settings);
        ADD_FAILURE() << "the setting was accepted";
    } catch (const DocDbError& error) {
        EXPECT_EQ(error.Code(), DocDbErrorCode::InvalidArgument);
        EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
    }
}

}  // namespace
}  // namespace platform
