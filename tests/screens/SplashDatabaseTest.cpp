/*
 * Starts the game on a database it cannot use and follows the message on the splash screen to its
 * ways out: keep the file aside, quit or try again. The fixture writes a foreign file before any
 * frame runs, and the last test blocks the creation of a new one instead. The game screen may open
 * only once a usable database stands.
 */
#include "screens/SplashScreen.h"
#include "support/GameHarness.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A game whose data folder holds somebody else's database before the first frame.
class SplashDatabaseTest : public ::testing::Test {
protected:
    // The harness exists by now but has run no frame, so the file is there when the game first
    // looks for it. It is closed before the frames run, so that the test holds no connection to
    // it.
    void SetUp() override {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES "
                               "('milk')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        game.RunFrames(3);
        ASSERT_NE(game.host->Splash(), nullptr);
    }

    SplashScreen& Splash() const { return *game.host->Splash(); }

    GameHarness game{{FixtureLevel{{"CAT"}, {"CAT"}}}, {"CAT"}, "de"};
    // Built from the harness's data folder, so it must stay declared after game.
    std::filesystem::path file = game.data.path / "my_db.s3db";
};

// Reads a text view directly and a button through its child "label". With neither there the result
// is empty, so a comparison fails instead of following a null pointer. The view itself must not be
// null.
std::string Text(const View* view) {
    const View* label = view->text ? view : view->FindChild("label");
    return label && label->text ? label->text->text : "";
}

} // namespace

TEST_F(SplashDatabaseTest, AForeignFileIsShownInThePlayersLanguageAndLeftAlone) {
    EXPECT_EQ(game.host->Game(), nullptr) << "the game screen must not open on it";
    EXPECT_TRUE(Splash().databasePanel->ActiveInHierarchy());
    EXPECT_EQ(Text(Splash().databaseMessageText), "Diese Datei stammt nicht von Zephyra:");
    EXPECT_EQ(Text(Splash().databaseFileText), file.string());
    EXPECT_EQ(Text(Splash().databaseKeepButton), "Beiseitelegen und neu anfangen");
    EXPECT_EQ(Text(Splash().databaseQuitButton), "Beenden");
    game.RunFrames(30);
    EXPECT_EQ(game.device.quits, 0);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM sqlite_master", -1, &tables, nullptr);
    sqlite3_step(tables);
    // The only entry is the notes table made in SetUp.
    EXPECT_EQ(sqlite3_column_int(tables, 0), 1) << "no table of ours was added";
    // The statement goes first, because sqlite3_close refuses a connection that still has one
    // open.
    sqlite3_finalize(tables);
    sqlite3_close(db);
}

TEST_F(SplashDatabaseTest, KeepingItAsideStartsAfreshBesideIt) {
    game.Tap(*Splash().databaseKeepButton);
    game.RunFrames(5);
    ASSERT_NE(game.host->Game(), nullptr) << "the game screen opens on a new database";
    // The name holds a day, so the test relies on the harness giving the game that same day.
    auto kept = game.data.path / "my_db-kept-2026-03-14.s3db";
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(game.Page().Context().db->getUserCount(), 38);
    EXPECT_EQ(game.Page().Context().user_language, "de");
}

TEST_F(SplashDatabaseTest, TheQuitButtonAndTheBackKeyQuit) {
    game.Tap(*Splash().databaseQuitButton);
    game.RunFrames(2);
    // The device counts the requests and the harness runs on, so both ways of quitting can be
    // tried in one game.
    EXPECT_EQ(game.device.quits, 1);
    game.Back();
    game.RunFrames(2);
    EXPECT_EQ(game.device.quits, 2);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(SplashDatabase, AFileThatCannotBeCreatedIsToldAndTriedAgain) {
    GameHarness game({FixtureLevel{{"CAT"}, {"CAT"}}}, {"CAT"}, "en");
    // The write-ahead log cannot be made where a folder stands in its way.
    auto blocker = game.data.path / "my_db.s3db-wal";
    // Has to be made before the first frames, in which the game tries to create its database.
    std::filesystem::create_directories(blocker);
    game.RunFrames(3);
    SplashScreen& splash = *game.host->Splash();
    ASSERT_TRUE(splash.databasePanel->ActiveInHierarchy());
    EXPECT_EQ(Text(splash.databaseMessageText), "The progress file cannot be created:");
    EXPECT_EQ(Text(splash.databaseKeepButton), "Try again");
    EXPECT_FALSE(std::filesystem::exists(game.data.path / "my_db.s3db")) << "no empty file";

    game.Tap(*splash.databaseKeepButton);
    game.RunFrames(3);
    EXPECT_EQ(game.host->Game(), nullptr) << "still blocked: the message stays";
    ASSERT_TRUE(game.host->Splash()->databasePanel->ActiveInHierarchy());

    // remove() takes away a folder only when it is empty, so this also needs the failed attempts
    // to have put nothing in it.
    std::filesystem::remove(blocker);
    game.Tap(*game.host->Splash()->databaseKeepButton);
    game.RunFrames(5);
    ASSERT_NE(game.host->Game(), nullptr);
    EXPECT_EQ(game.Page().Context().db->getUserCount(), 38);
}
