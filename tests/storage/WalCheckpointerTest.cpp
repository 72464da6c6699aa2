/*
 * Checks when WalCheckpointer moves committed pages from SQLite's write-ahead log into the main
 * file. Commits made by CommitPages land in the log, so the main file's size shows whether a
 * checkpoint ran. Tests commit, call WaitIdle to let pending work finish, and only then look at
 * the count and the file.
 */
#include "storage/WalCheckpointer.h"

#include "StorageTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

namespace {

// A database in write-ahead-log mode whose commits are watched by a checkpointer that acts
// once the log holds LOG_PAGES pages.
class WalCheckpointerTest : public ::testing::Test {
protected:
    static constexpr int LOG_PAGES = 8;

    void SetUp() override {
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        Exec("PRAGMA journal_mode = WAL");
        Exec("PRAGMA synchronous = NORMAL");
        Exec("CREATE TABLE t (body TEXT)");
        checkpointer.Attach(db);
        // Taken after the table exists, so later growth comes from the test's own rows.
        baseSize = std::filesystem::file_size(file);
    }
    void TearDown() override { sqlite3_close(db); }

    void Exec(const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
    }
    // One commit of about `pages` pages of new rows.
    void CommitPages(int pages) {
        Exec("BEGIN");
        // 3500 characters fill most of a 4096-byte page, so two rows cannot share one and each
        // insert costs about a page.
        for (int i = 0; i < pages; ++i)
            Exec("INSERT INTO t VALUES (printf('%.3500c', 'x'))");
        Exec("COMMIT");
    }

    TempDir dir;
    std::filesystem::path file = dir.path / "my_db.s3db";
    sqlite3* db = nullptr;
    WalCheckpointer checkpointer{file, LOG_PAGES};
    std::uintmax_t baseSize = 0;
};

TEST_F(WalCheckpointerTest, ASmallLogStaysInTheLogAndTheCommitCopiesNothingBack) {
    CommitPages(2);
    checkpointer.WaitIdle();
    EXPECT_EQ(checkpointer.Completed(), 0);
    EXPECT_EQ(std::filesystem::file_size(file), baseSize);
}

TEST_F(WalCheckpointerTest, AFullLogIsCopiedBackIntoTheFile) {
    CommitPages(LOG_PAGES * 2);
    checkpointer.WaitIdle();
    // Sixteen rows arrive in one commit, well past the limit of 8 pages, and lead to a single
    // checkpoint.
    EXPECT_EQ(checkpointer.Completed(), 1);
    EXPECT_GT(std::filesystem::file_size(file), baseSize + LOG_PAGES * 4096u);
    // Read without the log: the file on its own holds every row.
    std::filesystem::path copy = dir.path / "copy.s3db";
    // Only the main file is copied; rows still waiting in the log would be missing from the count.
    std::filesystem::copy_file(file, copy);
    EXPECT_EQ(QueryInt(copy, "SELECT count(*) FROM t"), LOG_PAGES * 2);
}

TEST_F(WalCheckpointerTest, CommitsWhileACheckpointRunsAreKept) {
    for (int i = 0; i < 6; ++i)
        CommitPages(LOG_PAGES);
    checkpointer.WaitIdle();
    EXPECT_GE(checkpointer.Completed(), 1);
    EXPECT_EQ(QueryInt(file, "SELECT count(*) FROM t"), LOG_PAGES * 6);
    EXPECT_EQ(QueryInt(file, "SELECT count(*) FROM pragma_integrity_check WHERE "
                             "integrity_check <> 'ok'"),
              0);
}

} // namespace
