/*
 * Checks where the data folder is placed for given environment variables, and how a database in
 * the nested zephyra folder is moved up a level. The move tests work in a temporary folder and
 * compare both the returned message and the files left on disk.
 */
#include "engine/DataFolder.h"

#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// A file that cannot be opened reads as an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets an environment variable for one test, restoring it after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // Copied into a string before the change below, since setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name))
            previous = old;
        // A null value removes the variable, which differs from setting it to an empty string.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name;
    std::optional<std::string> previous;
};

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data");
        EXPECT_EQ(DefaultDataFolder(), std::filesystem::path("/data/zephyra"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", ""); // empty counts as unset
        EXPECT_EQ(DefaultDataFolder(), std::filesystem::path("/home/player/.local/share/zephyra"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    // Destroyed before the outer HOME guard, so it puts back "/home/player" first and the outer
    // one then restores the real value.
    ScopedEnv noHome("HOME", nullptr);
    EXPECT_TRUE(DefaultDataFolder().empty());
}

TEST(DataFolder, MovesTheDoubledFolderDatabaseOnceWithItsJournal) {
    TempDir dir;
    dir.Write("zephyra/my_db.s3db", "progress");
    dir.Write("zephyra/my_db.s3db-journal", "journal");
    std::string line = MoveDoubledFolderDatabase(dir.path);
    // The message names only the database, although the journal moves with it.
    EXPECT_EQ(line, "data folder: moved the database " +
                        (dir.path / "zephyra/my_db.s3db").string() + " to " +
                        (dir.path / "my_db.s3db").string());
    EXPECT_EQ(Read(dir.path / "my_db.s3db"), "progress");
    EXPECT_EQ(Read(dir.path / "my_db.s3db-journal"), "journal");
    EXPECT_FALSE(std::filesystem::exists(dir.path / "zephyra/my_db.s3db"));
    EXPECT_EQ(MoveDoubledFolderDatabase(dir.path), ""); // nothing left to move
}

TEST(DataFolder, NeverOverwritesADatabaseThatExists) {
    TempDir dir;
    dir.Write("zephyra/my_db.s3db", "older");
    dir.Write("my_db.s3db", "current");
    std::string line = MoveDoubledFolderDatabase(dir.path);
    // With a database in both places neither is touched, and the message tells the player about
    // the one left behind.
    EXPECT_NE(line.find("left the older database"), std::string::npos) << line;
    EXPECT_EQ(Read(dir.path / "my_db.s3db"), "current");
    EXPECT_EQ(Read(dir.path / "zephyra/my_db.s3db"), "older");
}

TEST(DataFolder, NothingToMoveSaysNothing) {
    TempDir dir;
    EXPECT_EQ(MoveDoubledFolderDatabase(dir.path), "");
    // A folder bearing the database's name must not be taken for a database.
    std::filesystem::create_directories(dir.path / "zephyra/my_db.s3db"); // not a file
    EXPECT_EQ(MoveDoubledFolderDatabase(dir.path), "");
}

} // namespace
