/*
 * Checks that odd stored values and a full database do not stop play. The first test writes the
 * player's level into the file from outside and restarts the game to have it read; the second
 * limits the size of the database through the game's own connection.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

std::vector<FixtureLevel> ThreeLevels() {
    return std::vector<FixtureLevel>(3, FixtureLevel{{"CAT"}, {"CAT"}, "Pets"});
}

// Opens a second connection beside the game's own, so a running game has to restart before it
// surely goes by the change.
void Sql(const std::filesystem::path& folder, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "my_db.s3db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

} // namespace

TEST(StoredState, AnyStoredLevelStartsAPlayableLevelOrTheLastDialog) {
    struct Case {
        const char* stored;
        int level; // the level played; 4 is past the three levels: the final dialog
    };
    // 1099511627776 is 2 to the power of 40. Cut to 32 bits it would be 0 and start level 1, but
    // it has to count as past the end. SQLite reads 'x' and NULL as the integer 0.
    for (const Case& c : {Case{"0", 1}, Case{"-5", 1}, Case{"1099511627776", 4}, Case{"'x'", 1},
                          Case{"NULL", 1}, Case{"2", 2}, Case{"40", 4}}) {
        GameHarness game(ThreeLevels(), {"CAT"});
        game.OpenGame();
        Sql(game.data.path, std::string("UPDATE User SET level = ") + c.stored + " WHERE id = 9");
        game.Restart();
        game.OpenGame();
        game.Tap(*game.Page().startButton);
        game.RunSeconds(5);
        EXPECT_EQ(game.Page().Play().LevelNumber(), c.level) << c.stored;
        if (c.level <= 3)
            EXPECT_GT(game.Page().Play().BuildCount(), 0)
                << c.stored << ": the board was not built";
        else
            EXPECT_TRUE(game.Page().Completion().successSonPanel->ActiveInHierarchy()) << c.stored;
    }
}

TEST(StoredState, AChangeThatCannotBeStoredIsToldAndPlayGoesOn) {
    GameHarness game(ThreeLevels(), {"CAT"});
    game.OpenGame();
    LogoDb& db = *game.Page().Context().db;
    auto pages = db.getDbCommand("PRAGMA page_count");
    pages.Step();
    // With the limit at the present size the file cannot grow. SQLite keeps this limit per
    // connection, so it must be set on db, not through Sql().
    db.getDbCommand("PRAGMA max_page_count = " + std::to_string(pages.ColumnInt(0))).Execute();
    // At SQLite's default page of 4096 bytes this text needs about 25 pages more. No level 5
    // exists here, so only this call can make the later check for it true.
    db.saveLevel(std::string(100000, 'A'), {"CAT"}, 5, "en");
    game.RunFrames(2);
    EXPECT_EQ(game.Page().Header().warningText->text->text, "Progress cannot be saved: disk full");
    EXPECT_EQ(db.PendingChanges(), 1u);

    db.getDbCommand("PRAGMA max_page_count = 100000").Execute();
    game.RunSeconds(4);
    game.StartLevel();
    // Finding CAT causes the next store, and the kept change goes along with it.
    game.Swipe(0, 2, 4);
    game.RunSeconds(1);
    EXPECT_EQ(db.PendingChanges(), 0u);
    EXPECT_TRUE(db.checkIfLevelSaved(5, "en")) << "the kept change was stored with the next";
    EXPECT_EQ(game.Page().Header().warningText->text->text, "Progress is being saved again");
}
