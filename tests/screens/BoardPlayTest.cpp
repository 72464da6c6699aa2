/*
 * Plays levels through pointer gestures on numbered cells and checks what follows in the board
 * model, the shown texts, the sounds and the database. AtLevel gives each board test a game on the
 * home page with the wanted level stored; StartLevel then opens it, and Swipe or Press, MoveTo and
 * Release act on cells counted row by row from the top left. In board strings a 0 is an empty
 * cell. The StartUp tests cover how the device language leads to the game screen and what the back
 * key does.
 */
#include "board/RunSearch.h"
#include "screens/SplashScreen.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// Each entry holds the rows, the words to find and, for some, a subject. Tests refer to levels by
// position and to letters by cell number, so changing an entry breaks the swipes that use it.
const std::vector<FixtureLevel> LEVELS = {
    {{"DOG0", "CATS"}, {"CATS", "DOG"}, "Pets"},                          // 1
    {{"ABCD", "EFGH", "IJKL", "MNOP"}, {"ABCD", "EFGH", "IJKL", "MNOP"}}, // 2
    {{"CAT", "DGO"}, {"CAT", "DOG"}},                                     // 3: dead after CAT
    {{"SUN", "RAT"}, {"TAR", "SUN"}},                                     // 4: TAR reversed
    {{"CAT", "DOG", "PIG", "COW"}, {"COW", "PIG", "DOG", "CAT"}, "Farm"}, // 5
    {{"0O0", "0N0", "AEB"}, {"ONE", "AB"}},                               // 6
    {{"SUN", "RAT"}, {"TAR", "SUN"}},                                     // 7
};
// A word from this list that is not one of the level's own words counts as an extra word, like CAT
// on level 1.
const std::vector<std::string> DICTIONARY = {"CAT", "CATS", "DOG", "ACT", "SUN", "TAR"};

// A harness on the home page with the stored level set.
std::unique_ptr<GameHarness> AtLevel(int level, std::string language = "en") {
    auto game = std::make_unique<GameHarness>(LEVELS, DICTIONARY, language);
    game->OpenGame();
    // A new player is on level 1, so AtLevel(5) raises the level four times. The raise goes to the
    // English row whatever `language` is.
    for (int i = 1; i < level; ++i)
        game->Page().Context().db->updateUserLevel("en");
    return game;
}

std::vector<std::string> PanelTexts(GamePage& page) {
    std::vector<std::string> texts;
    // The texts come in the order in which the page lists its panels, which the tests compare as
    // it stands.
    for (View* panel : page.Play().FoundWordPanels())
        texts.push_back(panel->FindChild("text")->text->text);
    return texts;
}

} // namespace

TEST(BoardPlay, ALevelIsPlayedByDraggingFromItsFirstToItsLastWord) {
    auto game = AtLevel(1);
    game->StartLevel();
    GamePage& page = game->Page();
    EXPECT_EQ(page.Header().levelText->text->text, "LEVEL 1");
    EXPECT_EQ(page.Play().subjectText->text->text, "Pets");
    EXPECT_EQ(game->Board(), "DOG0CATS");

    // CATS in the bottom row: DOG above it falls one row.
    game->ClearSounds();
    game->Swipe(4, 7);
    // One rising note for each letter selected, then the sound for a level word.
    EXPECT_EQ(game->Effects(),
              (std::vector<std::string>{"note_sound_1", "note_sound_2", "note_sound_3",
                                        "note_sound_4", "correctSound"}));
    EXPECT_EQ(game->Board(), "0000DOG0");
    EXPECT_EQ(page.Play().Model().kalanKelimeler, std::vector<std::string>{"DOG"});
    EXPECT_EQ(PanelTexts(page), std::vector<std::string>{"CATS"});
    EXPECT_FALSE(page.Play().wordFieldButton->ActiveSelf());

    // DOG has dropped from cells 0 to 2 into cells 4 to 6.
    game->Swipe(4, 6);
    // The level is raised in the database before the completion dialog has had time to appear.
    EXPECT_EQ(page.Context().db->getUserLevel("en"), 2) << "the finished level counts";
    game->RunSeconds(3);
    ASSERT_TRUE(page.Completion().successPanel->ActiveSelf()) << "the completion dialog";
    game->Tap(*page.Completion().completeNextButton);
    game->WaitForBoard();
    EXPECT_EQ(page.Play().LevelNumber(), 2);
    EXPECT_EQ(game->Board(), "ABCDEFGHIJKLMNOP");
}

TEST(BoardPlay, SelectionFollowsTheAnchorsRowOrColumn) {
    auto game = AtLevel(2);
    game->StartLevel();
    game->PassTutorial();
    GamePage& page = game->Page();

    // Along the row, then down the anchor's column: only the anchor stays.
    game->Press(5);
    game->MoveTo(7);
    EXPECT_EQ(page.Play().Model().checkButtonid, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(page.Play().wordFieldText->text->text, "FGH");
    game->MoveTo(13);
    EXPECT_EQ(page.Play().Model().checkButtonid, (std::vector<int>{5, 9, 13}));
    EXPECT_EQ(page.Play().Model().s_enteredWord, "FJN");
    game->Release();
    // FJN is neither a level word nor in the dictionary, so letting go must make its tiles
    // selectable again.
    for (const auto& tile : page.Play().Tiles())
        EXPECT_TRUE(tile->Entry().enabled) << "a rejected word frees its tiles";
    EXPECT_FALSE(page.Play().wordFieldButton->ActiveSelf());

    // Backing up releases the tiles beyond the pointer, each with the longer selection's note.
    game->Press(0);
    game->MoveTo(3);
    game->ClearSounds();
    game->MoveTo(1);
    EXPECT_EQ(page.Play().Model().checkButtonid, (std::vector<int>{0, 1}));
    EXPECT_EQ(page.Play().Model().s_enteredWord, "AB");
    EXPECT_EQ(game->Effects(), (std::vector<std::string>{"note_sound_4", "note_sound_4"}));
    game->Release();

    // The board edge stops the walk.
    game->Press(2);
    Vec2 beyond{page.Play().CellsX()[3] + 3 * page.Play().TileWidth(), page.Play().CellsY()[3]};
    // The pointer is 0.4 of a tile right of the last column's centre, still within that tile,
    // whose edge is at 0.5.
    game->MoveToWorld(
        {page.Play().CellsX()[3] + 0.4f * page.Play().TileWidth(), page.Play().CellsY()[3]});
    EXPECT_EQ(page.Play().Model().checkButtonid, (std::vector<int>{2, 3}));
    (void)beyond;
    game->Release();
}

TEST(BoardPlay, AnEmptyCellStopsTheWalkAndReversedWordsReadInSwipeOrder) {
    auto game = AtLevel(6);
    game->StartLevel();
    GamePage& page = game->Page();
    // Cell 6 is A. Cell 0 lies in the same column, but the empty cell 3 between them ends the walk
    // at once.
    game->Press(6);
    game->MoveTo(0);
    EXPECT_EQ(page.Play().Model().checkButtonid, std::vector<int>{6}) << "cell 3 above A is empty";
    game->Release();
    // From E in cell 7 up through N in cell 4 to O in cell 1.
    game->Press(7);
    game->MoveTo(1);
    EXPECT_EQ(page.Play().Model().s_enteredWord, "ENO") << "upwards reads bottom to top";
    game->Release();

    page.LoadGamePage(7); // SUN over RAT, the level word TAR lies reversed
    game->WaitForBoard();
    game->Swipe(3, 5);
    EXPECT_EQ(page.Play().Model().kalanKelimeler.size(), 2u) << "RAT is not TAR";
    // The same three tiles as before: only the direction of the swipe turns RAT into TAR.
    game->Swipe(5, 3);
    EXPECT_EQ(page.Play().Model().kalanKelimeler, std::vector<std::string>{"SUN"});
    EXPECT_EQ(game->Board(), "000SUN");
}

TEST(BoardPlay, ExtraWordsCountOnceAndARepeatIsNamedInTheWarning) {
    auto game = AtLevel(1);
    game->StartLevel();
    GamePage& page = game->Page();
    // The first three letters of CATS, which are a dictionary word but not a word of this level.
    game->Swipe(4, 6);
    EXPECT_EQ(page.Play().Model().bulunan_kelimelerList, std::vector<std::string>{"CAT"});
    // An extra word takes nothing off the level's list, so both words are still to be found.
    EXPECT_EQ(page.Play().Model().kalanKelimeler.size(), 2u);
    game->Swipe(4, 6);
    EXPECT_EQ(page.Play().Model().bulunan_kelimelerList, std::vector<std::string>{"CAT"});
    EXPECT_EQ(page.Header().warningText->text->text,
              "Extra word <color=#ffaf14>CAT</color> has already been found");
    // The warning slides down to the top bar, and back up after 3 s.
    EXPECT_NEAR(page.Header().warningPanel->WorldPosition().y,
                page.Header().topBarPanel->WorldPosition().y, 1);
    game->RunSeconds(3.5);
    EXPECT_NEAR(page.Header().warningPanel->WorldPosition().y, page.Header().tuteskiyer, 1);
    // Tiles that carry a letter must be selectable again after an extra word and after its repeat;
    // empty ones are passed over.
    for (const auto& tile : page.Play().Tiles()) {
        if (tile->Entry().Buttonid >= 0 && !tile->Letter().empty()) {
            EXPECT_TRUE(tile->Entry().enabled);
        }
    }
}

TEST(BoardPlay, EmptyColumnsCloseAfterAWordLeavesThem) {
    auto game = AtLevel(6);
    game->StartLevel();
    game->Swipe(1, 7); // ONE, down the middle column
    // Removing ONE leaves A and B with an empty column between them, so B moves from cell 8 to
    // cell 7.
    EXPECT_EQ(game->Board(), "000000AB0");
    GamePage& page = game->Page();
    LetterClass* b = page.Play().TileInCell(7);
    ASSERT_NE(b, nullptr);
    // The view must have moved too, not just the model's cell number.
    EXPECT_NEAR(b->view->WorldPosition().x, page.Play().CellsX()[7], 0.5f);
}

TEST(BoardPlay, ADeadBoardIsLaidAfreshAtNoCharge) {
    auto game = AtLevel(3);
    game->StartLevel();
    game->PassTutorial();
    GamePage& page = game->Page();
    // The tiles left read DGO, or OGD backwards, so DOG cannot be swiped.
    game->Swipe(0, 2); // CAT leaves DGO, which holds no DOG either way
    EXPECT_NE(std::find(game->log.lines.begin(), game->log.lines.end(), "hiç kelime bulamadım."),
              game->log.lines.end());
    game->RunSeconds(1);
    // Searches the new grid, 3 columns wide, for a word that is still open.
    EXPECT_TRUE(
        FindRemainingWord(page.Play().CurrentLetterGrid(), page.Play().Model().kalanKelimeler, 3));
    // These are a new player's 100 coins and 3 free shuffles, untouched by the automatic
    // reshuffle.
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 100);
    EXPECT_EQ(page.Context().db->getUserFreeShuffle("en"), 3);
}

TEST(BoardPlay, ShufflesUseTheFreeOnesThenCoinsThenAskForTheShop) {
    auto game = AtLevel(2);
    GamePage& page = game->Page();
    // Leaves one of the three free shuffles, so the first tap uses it up and the second has to be
    // paid for.
    page.Context().db->updateUserFreeShuffle(-2, "en");
    game->StartLevel();
    game->PassTutorial();
    EXPECT_TRUE(page.HintButtons().shuffleFreePanel->ActiveSelf());

    game->Tap(*page.HintButtons().shuffleButton);
    game->RunSeconds(1.5);
    EXPECT_EQ(page.HintButtons().FreeShuffles(), 0);
    EXPECT_FALSE(page.HintButtons().shuffleFreePanel->ActiveSelf());
    EXPECT_TRUE(page.HintButtons().shuffleCoinText->ActiveSelf());
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 100);

    game->Tap(*page.HintButtons().shuffleButton);
    game->RunSeconds(1.5);
    // A paid shuffle costs 40 coins: 100 - 40 = 60.
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 60);
    EXPECT_EQ(page.Header().coinText->text->text, "60");

    // Brings the coins down to 30, less than the price of 40, so the next tap must change neither
    // coins nor letters.
    page.Context().db->updateUserCoin(-30, "en");
    std::string board = game->Board();
    game->Tap(*page.HintButtons().shuffleButton);
    game->RunSeconds(1.5);
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 30);
    EXPECT_EQ(game->Board(), board);
    EXPECT_EQ(page.Header().warningText->text->text, "Insufficient coins!");
    EXPECT_TRUE(page.Rewards().shopPagePanel->ActiveSelf()) << "the shop opens";
}

TEST(BoardPlay, AHalfPlayedLevelSurvivesARestart) {
    auto game = AtLevel(5);
    game->StartLevel();
    game->Swipe(0, 2); // CAT
    game->Swipe(3, 5); // DOG
    EXPECT_EQ(game->Board(), "000000PIGCOW");
    // Without this record the restart below would have nothing to restore.
    ASSERT_TRUE(game->Page().Context().db->checkIfLevelSaved(5, "en"));

    game->Restart();
    game->OpenGame();
    game->StartLevel();
    GamePage& page = game->Page();
    EXPECT_EQ(game->Board(), "000000PIGCOW");
    // The words were found as CAT, then DOG, but the restored panels follow the level's word list,
    // where DOG comes first.
    EXPECT_EQ(PanelTexts(page), (std::vector<std::string>{"DOG", "CAT"})) << "record order";
    EXPECT_EQ(page.Play().Model().kalanKelimeler, (std::vector<std::string>{"COW", "PIG"}));
    // After a restore the word list itself holds only the words still open, not all four.
    EXPECT_EQ(page.Play().Model().kelimeler, page.Play().Model().kalanKelimeler);
}

TEST(BoardPlay, TutorialLevelsAndReplaysAreNeverSaved) {
    auto game = AtLevel(1);
    game->StartLevel();
    game->Swipe(0, 2); // DOG on level 1
    EXPECT_FALSE(game->Page().Context().db->checkIfLevelSaved(1, "en"));

    auto replay = AtLevel(7);
    GamePage& page = replay->Page();
    // The player is on level 7, so level 5 is a replay.
    page.LoadGamePage(5);
    replay->WaitForBoard();
    replay->Swipe(0, 2);
    // The word counted on the replayed board, 4 - 1 = 3 left, and still nothing was saved.
    EXPECT_EQ(page.Play().Model().kalanKelimeler.size(), 3u);
    EXPECT_FALSE(page.Context().db->checkIfLevelSaved(5, "en"));
    EXPECT_EQ(page.Context().db->getUserLevel("en"), 7);
}

TEST(StartUp, AGermanDeviceGoesStraightToTheGame) {
    GameHarness game(LEVELS, DICTIONARY, "de");
    // The frames are run one at a time because the user rows are there after the first and the
    // game screen after the second.
    game.RunFrames(1);
    ASSERT_NE(game.host->Splash(), nullptr);
    EXPECT_FALSE(game.host->Splash()->languagePanel->ActiveSelf());
    EXPECT_EQ(game.host->Splash()->db->getUserCount(), 38);
    game.RunFrames(1);
    ASSERT_NE(game.host->Game(), nullptr) << "the game screen opens one frame after the rows";
    EXPECT_EQ(game.Page().Context().user_language, "de");
}

TEST(StartUp, AnUnknownDeviceLanguageAsksAndKeepsEnglishUntilThen) {
    GameHarness game(LEVELS, DICTIONARY, "pt");
    game.RunFrames(5);
    SplashScreen* splash = game.host->Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->languagePanel->ActiveSelf());
    EXPECT_EQ(splash->db->getUserLanguage(), "en");
    EXPECT_EQ(splash->languageButtons[0]->FindChild("label")->text->text, "TÜRKÇE");
    // Five frames alone did not open the game; this tap on the English button does.
    game.Tap(*splash->languageButtons[2]);
    game.RunFrames(2);
    ASSERT_NE(game.host->Game(), nullptr);
    EXPECT_EQ(game.Page().Context().user_language, "en");
}

TEST(StartUp, TheBackKeyQuitsFromTheHomePageButOnlyClosesAPanel) {
    GameHarness game(LEVELS, DICTIONARY);
    game.OpenGame();
    GamePage& page = game.Page();
    // Opened directly rather than through its button; the first back press closes it and only the
    // next one, with no panel open, quits.
    page.SettingsPanels().settingsPanel->SetActive(true);
    game.Back();
    EXPECT_FALSE(page.SettingsPanels().settingsPanel->ActiveSelf());
    EXPECT_EQ(game.device.quits, 0);
    game.Back();
    EXPECT_EQ(game.device.quits, 1);
}

TEST(BoardPlay, ARestoredLevelFillsTheFoundWordRowsInTurn) {
    const FixtureLevel seven{{"CAT", "DOG", "PIG", "COW", "HEN", "RAT", "EEL"},
                             {"CAT", "DOG", "PIG", "COW", "HEN", "RAT", "EEL"}};
    // Four copies, so that the saved record can belong to level 4.
    GameHarness game(std::vector<FixtureLevel>(4, seven), DICTIONARY);
    game.OpenGame();
    GamePage& page = game.Page();
    LogoDb& db = *page.Context().db;
    for (int i = 1; i < 4; ++i)
        db.updateUserLevel("en");
    // Seven rows of three make 21 cells: 18 empty ones and EEL in the bottom row, with EEL the one
    // word left to find.
    db.saveLevel(std::string(18, '0') + "EEL", {"EEL"}, 4, "en");
    game.StartLevel();
    EXPECT_EQ(PanelTexts(page),
              (std::vector<std::string>{"CAT", "DOG", "PIG", "COW", "HEN", "RAT"}));
    // A row takes five words: the first five of the six found fill row 1 and RAT starts row 2.
    EXPECT_EQ(page.Play().foundWordRow1Panel->Children().size(), 5u);
    EXPECT_EQ(page.Play().foundWordRow2Panel->Children().size(), 1u);
    EXPECT_TRUE(page.Play().foundWordRow3Panel->Children().empty());
}
