/*
 * Checks how a database file is judged before the game uses it. One table describes files in every
 * condition, and two tests walk through it: the first expects the right verdict and an untouched
 * file, the second expects LogoDb to refuse each unusable file without altering it. The other
 * tests cover moving a file aside under a dated name and probing whether a database can be
 * written.
 */
#include "storage/DatabaseCheck.h"

#include "StorageTestSupport.h"
#include "storage/DatabaseError.h"
#include "support/TempDir.h"

#include <fstream>
#include <sstream>

namespace {

// A file that does not exist yields an empty string, just like an empty one, so the first test
// checks existence separately.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A database of the game with some progress, closed.
void MakeOurs(const std::filesystem::path& folder) {
    LogoDb db(folder);
    FillFirstRun(db, "en");
    // The 36 boards hold 14,400 characters, which makes the file long enough for the cases that
    // overwrite or cut it. `db` closes when the function returns, so those cases edit a file
    // nobody has open.
    for (int level = 4; level < 40; ++level)
        db.saveLevel(std::string(400, 'A'), {"AB", "CD"}, level, "en");
}

// `make` receives the folder, not the file, and must put my_db.s3db there or leave the folder
// empty.
struct FileCase {
    const char* name;
    std::function<void(const std::filesystem::path& folder)> make;
    DatabaseState state;
    const char* detail; // part of the detail, "" when none is expected
};

const FileCase FILE_CASES[] = {
    {"missing", [](const auto&) {}, DatabaseState::Missing, ""},
    {"empty file", [](const auto& f) { std::ofstream(f / "my_db.s3db"); }, DatabaseState::New, ""},
    {"ours", MakeOurs, DatabaseState::Ours, ""},
    {"foreign",
     [](const auto& f) { RunSql(f / "my_db.s3db", "CREATE TABLE notes (id INTEGER, body TEXT)"); },
     DatabaseState::Foreign, "notes"},
    {"ours and a foreign table",
     [](const auto& f) {
         // All our tables are present here, yet a single unknown one has to make the whole file
         // foreign.
         MakeOurs(f);
         RunSql(f / "my_db.s3db", "CREATE TABLE photos (id INTEGER)");
     },
     DatabaseState::Foreign, "photos"},
    {"a table missing",
     [](const auto& f) {
         MakeOurs(f);
         RunSql(f / "my_db.s3db", "DROP TABLE RetentionGold");
     },
     DatabaseState::Incomplete, "RetentionGold"},
    {"a column missing",
     [](const auto& f) {
         MakeOurs(f);
         RunSql(f / "my_db.s3db", "ALTER TABLE User DROP COLUMN coin");
     },
     DatabaseState::Incomplete, "coin"},
    {"text",
     [](const auto& f) { std::ofstream(f / "my_db.s3db") << "somebody's notes, not a database"; },
     DatabaseState::Damaged, "not a database"},
    {"overwritten pages",
     [](const auto& f) {
         MakeOurs(f);
         // Opening for reading as well keeps the contents; writing alone would truncate the file.
         std::fstream file(f / "my_db.s3db", std::ios::binary | std::ios::in | std::ios::out);
         // The first 4096 bytes stay intact, so the header still says SQLite. The damage runs from
         // byte 4196 to 10196 and only shows when the later pages are read.
         file.seekp(4096 + 100);
         file << std::string(6000, '\xa5');
     },
     DatabaseState::Damaged, ""},
    {"cut short",
     [](const auto& f) {
         MakeOurs(f);
         // Keeps 12,288 bytes: the start is valid, but the content that followed is gone.
         std::filesystem::resize_file(f / "my_db.s3db", 4096 * 3);
     },
     DatabaseState::Damaged, ""},
};

} // namespace

TEST(DatabaseCheck, TellsOursFromNewForeignIncompleteAndDamagedFiles) {
    for (const FileCase& c : FILE_CASES) {
        TempDir dir;
        c.make(dir.path);
        auto file = dir.path / "my_db.s3db";
        // The bytes are taken before the check, because opening a database can itself write to it.
        std::string before = Bytes(file);
        DatabaseCheck check = CheckDatabaseFile(file);
        EXPECT_EQ(check.state, c.state) << c.name << ": " << check.detail;
        EXPECT_NE(check.detail.find(c.detail), std::string::npos) << c.name << ": " << check.detail;
        EXPECT_EQ(Bytes(file), before) << c.name << ": the check changed the file";
        // SQLite creates a missing file on an ordinary open, so the check must not leave one
        // behind.
        EXPECT_EQ(std::filesystem::exists(file), c.state != DatabaseState::Missing) << c.name;
    }
}

TEST(DatabaseCheck, TheGameNeverWritesToAFileThatIsNotItsOwn) {
    for (const FileCase& c : FILE_CASES) {
        // IsUsable() selects the cases, so a new unusable state in the table is covered here
        // without further work.
        if (IsUsable(c.state))
            continue;
        TempDir dir;
        c.make(dir.path);
        auto file = dir.path / "my_db.s3db";
        std::string before = Bytes(file);
        EXPECT_THROW(LogoDb{dir.path}, DatabaseError) << c.name;
        EXPECT_EQ(Bytes(file), before) << c.name;
    }
}

TEST(DatabaseCheck, AFileKeptAsideTakesItsJournalsAlongAndIsNeverOverwritten) {
    TempDir dir;
    auto file = dir.path / "my_db.s3db";
    // A fixed date makes the file names predictable.
    const LocalDate today{2026, 12, 25};
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is moved.
    std::ofstream(file) << "first";
    std::ofstream(file.string() + "-journal") << "journal";
    auto first = KeepDatabaseAside(file, today);
    EXPECT_EQ(first.filename(), "my_db-kept-2026-12-25.s3db");
    EXPECT_EQ(Bytes(first), "first");
    EXPECT_EQ(Bytes(first.string() + "-journal"), "journal");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-journal"));

    std::ofstream(file) << "second";
    // The same day would give the same name again, so the second file gets the suffix -2 and the
    // first keeps its content.
    auto second = KeepDatabaseAside(file, today);
    EXPECT_EQ(second.filename(), "my_db-kept-2026-12-25-2.s3db");
    EXPECT_EQ(Bytes(second), "second");
    EXPECT_EQ(Bytes(first), "first");

    // With the old file out of the way, the folder takes a new database, which starts without
    // users.
    LogoDb fresh(dir.path);
    EXPECT_EQ(fresh.getUserCount(), 0);
    EXPECT_THROW(KeepDatabaseAside(dir.path / "gone.s3db", today), DatabaseError);
}

TEST(DatabaseCheck, AnOrdinaryFolderIsWritable) {
    TempDir dir;
    LogoDb db(dir.path);
    EXPECT_EQ(db.WriteProblem(), SaveProblem::None);
    EXPECT_FALSE(db.TakeWriteNotice());
    sqlite3* readOnly = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir.path / "my_db.s3db").c_str(), &readOnly, SQLITE_OPEN_READONLY,
                              nullptr),
              SQLITE_OK);
    // The file itself can be written; only this connection cannot. The probe must therefore judge
    // the connection it is given.
    EXPECT_EQ(ProbeWritable(readOnly, dir.path / "my_db.s3db"), SaveProblem::ReadOnly);
    sqlite3_close(readOnly);
}
