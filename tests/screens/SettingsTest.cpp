/*
 * Drives the settings and language panels by taps and checks what follows in the sounds, the music
 * channels, the header, the board and the database. Game() opens a German game on the home page,
 * and the tests move on from there. Levels are raised through the database where a test has to get
 * past the tutorial. Choosing a language or restarting loads the screen again, so pages and panels
 * are fetched anew afterwards.
 */
#include "engine/AudioChannel.h"
#include "engine/View.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// Five levels after the three tutorial ones; level 4 keeps a half-played board.
const std::vector<FixtureLevel> LEVELS = {
    {{"CAT"}, {"CAT"}}, {{"CAT"}, {"CAT"}}, {{"CAT"}, {"CAT"}}, {{"CAT", "DOG"}, {"CAT", "DOG"}},
    {{"CAT"}, {"CAT"}},
};
const std::vector<std::string> DICTIONARY = {"CAT", "DOG"};

// A German device: German and English both play the fixture levels.
std::unique_ptr<GameHarness> Game() {
    auto game = std::make_unique<GameHarness>(LEVELS, DICTIONARY, "de");
    game->OpenGame();
    return game;
}

// Looked up at each call, so that after a reload the panels are those of the screen now shown.
Settings& Panels(GameHarness& game) {
    return game.Page().SettingsPanels();
}

// The tests use channel 0 for the home page's music and channel 5 for the game page's.
bool Playing(GameHarness& game, int channel) {
    return game.engine->audio.Channel(channel).IsPlaying();
}

// Compared with the whole list of effects, so a second click or another sound beside it fails too.
const std::vector<std::string> ONE_CLICK = {"buttonSound"};

// Chooses the language button at `position` from the open settings, and waits for the reload.
void ChooseLanguage(GameHarness& game, int position) {
    game.Tap(*game.Page().Header().settingsButton);
    game.Tap(*Panels(game).languageButton);
    ASSERT_TRUE(IsShown(Panels(game).languagePanel));
    // at() throws for a position that has no button. The test of unknown positions therefore calls
    // LangSelectButtonClick itself instead of coming through here.
    game.Tap(*Panels(game).languageButtons.at(static_cast<std::size_t>(position)));
    game.RunFrames(2);
}

} // namespace

TEST(Settings, TheSoundSwitchClicksBothWaysAndLaterClicksFollowIt) {
    auto game = Game();
    game->Tap(*game->Page().Header().settingsButton);
    Settings& panels = Panels(*game);
    ASSERT_TRUE(IsShown(panels.settingsPanel));

    // The sounds are cleared before each tap, so each check hears that tap alone.
    game->ClearSounds();
    game->Tap(*panels.soundButton);
    EXPECT_EQ(game->Effects(), ONE_CLICK) << "turning sound off still clicks";
    EXPECT_EQ(game->Page().Context().user_sound, 0);
    EXPECT_EQ(panels.soundButton->image->sprite, "offImage");
    game->ClearSounds();
    game->Tap(*panels.notificationButton);
    EXPECT_TRUE(game->Effects().empty()) << "the other switches click only with sound on";
    game->ClearSounds();
    game->Tap(*panels.soundButton);
    EXPECT_EQ(game->Effects(), ONE_CLICK);
    EXPECT_EQ(panels.soundButton->image->sprite, "onImage");
}

TEST(Settings, MusicFollowsThePageItIsSwitchedOn) {
    auto game = Game();
    ASSERT_TRUE(Playing(*game, 0)) << "the home music";
    game->Tap(*game->Page().Header().settingsButton);
    game->Tap(*Panels(*game).musicButton);
    // Both channels are checked, since switching off must not start the other page's music either.
    EXPECT_FALSE(Playing(*game, 0));
    EXPECT_FALSE(Playing(*game, 5));
    game->Tap(*Panels(*game).closeSetButton);

    for (int i = 1; i < 5; ++i) // past the tutorial, whose overlay covers the header
        game->Page().Context().db->updateUserLevel("de");
    game->StartLevel();
    EXPECT_FALSE(Playing(*game, 5)) << "music is off";
    game->Tap(*game->Page().Header().settingsButton);
    // Switched on from the game page, the music must be that page's: channel 5 starts and channel
    // 0 stays silent, although the switch was last turned off on the home page.
    game->Tap(*Panels(*game).musicButton);
    EXPECT_TRUE(Playing(*game, 5)) << "the game page's music";
    EXPECT_FALSE(Playing(*game, 0));
    EXPECT_EQ(Panels(*game).musicButton->image->sprite, "onImage");
}

TEST(Settings, TheSwitchesAreStoredAtOnceAndReadBackAfterARestart) {
    auto game = Game();
    game->Tap(*game->Page().Header().settingsButton);
    for (View* button :
         {Panels(*game).musicButton, Panels(*game).soundButton, Panels(*game).notificationButton})
        game->Tap(*button);
    // Read while the settings are still open, which shows that each tap stores its switch without
    // waiting for the panel to close. The reference is not used after the restart below.
    LogoDb& db = *game->Page().Context().db;
    EXPECT_EQ(db.getUserMusic(), 0);
    EXPECT_EQ(db.getUserSound(), 0);
    EXPECT_EQ(db.getUserNotification(), 0);

    game->Restart();
    game->OpenGame();
    EXPECT_FALSE(Playing(*game, 0)) << "music stays off";
    game->Tap(*game->Page().Header().settingsButton);
    // The sprites show that the new screen took the stored values for its buttons, not just for
    // the music.
    for (View* button :
         {Panels(*game).musicButton, Panels(*game).soundButton, Panels(*game).notificationButton})
        EXPECT_EQ(button->image->sprite, "offImage") << button->name;
}

TEST(Settings, TheHeaderFollowsThePanelsAndTheBackKeyClosesBoth) {
    auto game = Game();
    GamePage& page = game->Page();
    HeaderBar& header = page.Header();
    game->Tap(*header.settingsButton);
    EXPECT_EQ(header.levelText->text->text, page.Context().Text("settings"));
    EXPECT_FALSE(IsShown(header.shopButton));
    EXPECT_TRUE(IsShown(header.backButton));
    game->Tap(*Panels(*game).languageButton);
    EXPECT_TRUE(IsShown(Panels(*game).languagePanel));
    // The language panel hides the title that the settings had put in the header; closing the
    // settings brings the level back.
    EXPECT_FALSE(IsShown(header.levelText));
    game->Tap(*Panels(*game).closeLangButton);
    EXPECT_FALSE(IsShown(Panels(*game).languagePanel));
    EXPECT_TRUE(IsShown(Panels(*game).settingsPanel)) << "the settings stay open under it";
    game->Tap(*Panels(*game).closeSetButton);
    EXPECT_FALSE(IsShown(Panels(*game).settingsPanel));
    EXPECT_EQ(header.levelText->text->text, "LEVEL 1");
    EXPECT_FALSE(IsShown(header.backButton));
    EXPECT_TRUE(IsShown(header.levelsButton));

    game->Tap(*header.settingsButton);
    game->Tap(*Panels(*game).languageButton);
    // One press closes the language panel and the settings under it, while closeLangButton above
    // closed only the upper one.
    game->Back();
    EXPECT_FALSE(IsShown(Panels(*game).languagePanel));
    EXPECT_FALSE(IsShown(Panels(*game).settingsPanel));
    EXPECT_EQ(game->device.quits, 0) << "the back key closed the panels only";
}

TEST(Settings, OpeningTheSettingsClosesTheTutorialAndHoldsTheBoard) {
    auto game = Game();
    game->StartLevel(); // level 1: its step leaves the top bar above the overlay
    GamePage& page = game->Page();
    ASSERT_TRUE(page.TutorialSteps().Showing());
    game->Tap(*page.Header().settingsButton);
    EXPECT_FALSE(page.TutorialSteps().Showing());
    EXPECT_TRUE(page.Play().BlockedByPanel());
    // This swipe covers the whole of CAT, the level's only word. Had it reached the board, the
    // list would be empty instead of holding one.
    game->Swipe(0, 2);
    EXPECT_EQ(page.Play().Model().kalanKelimeler.size(), 1u) << "no swipe under the settings";
}

// Two things hold the shuffle button off, the running shuffle and the open settings. Opening and
// closing the panel must neither free the button early nor leave it off for good.
TEST(Settings, AShuffleUnderWayKeepsItsButtonOffWhenTheSettingsOpen) {
    auto game = Game();
    for (int i = 1; i < 5; ++i)
        game->Page().Context().db->updateUserLevel("de");
    game->StartLevel();
    View* shuffle = game->Page().HintButtons().shuffleButton;
    game->Tap(*shuffle);
    ASSERT_FALSE(shuffle->button->enabled) << "until the new board stands";
    game->Tap(*game->Page().Header().settingsButton);
    EXPECT_FALSE(shuffle->button->enabled);
    game->Tap(*Panels(*game).closeSetButton);
    game->RunSeconds(1.5);
    EXPECT_TRUE(shuffle->button->enabled);
    // One build for the start of the level and one for the shuffle: the settings neither stopped
    // the new board nor had it laid twice.
    EXPECT_EQ(game->Page().Play().BuildCount(), 2);
}

TEST(Settings, EachLanguageKeepsItsOwnProgressAndSavedBoard) {
    auto game = Game();
    LogoDb* db = game->Page().Context().db.get();
    // Three steps up from level 1 reach level 4, the first past the tutorial and the one with two
    // words, so a board can be left half played.
    for (int i = 1; i < 4; ++i)
        db->updateUserLevel("de");
    db->updateUserCoin(50, "de");
    game->Page().SetTexts();
    game->StartLevel();
    game->Swipe(0, 2); // CAT on level 4: the board is saved under German
    ASSERT_TRUE(game->Page().Context().db->checkIfLevelSaved(4, "de"));

    ChooseLanguage(*game, 2); // English
    GamePage& english = game->Page();
    EXPECT_EQ(english.Context().user_language, "en");
    EXPECT_EQ(english.PageState(), 0) << "the home page of the new screen";
    EXPECT_EQ(english.Header().levelText->text->text, "LEVEL 1");
    // English still has its 100 coins at level 1; the 50 added and the levels raised above belong
    // to German alone.
    EXPECT_EQ(english.Header().coinText->text->text, "100");
    EXPECT_EQ(english.Header().shopButton->Parent(), english.Header().topBarPanel);
    EXPECT_TRUE(english.Context().db->checkIfLevelSaved(4, "de"));

    ChooseLanguage(*game, 7); // back to German
    GamePage& german = game->Page();
    EXPECT_EQ(german.Context().user_language, "de");
    EXPECT_EQ(german.Header().levelText->text->text, german.Context().Text("level") + " 4");
    EXPECT_EQ(german.Header().coinText->text->text, "150");
    game->StartLevel();
    // CAT stays found, so the saved board was taken up again. A fresh level 4 would have both CAT
    // and DOG left.
    EXPECT_EQ(german.Play().Model().kalanKelimeler, std::vector<std::string>{"DOG"});
}

TEST(Settings, TheCurrentLanguageAgainStillLoadsTheScreenAndUnknownPositionsMeanEnglish) {
    auto game = Game();
    for (int i = 1; i < 5; ++i)
        game->Page().Context().db->updateUserLevel("de");
    game->StartLevel();
    // The game page is 1 and the home page 0. Starting from 1 makes the later 0 a proof of the
    // reload, as the language itself does not change.
    ASSERT_EQ(game->Page().PageState(), 1);
    ChooseLanguage(*game, 7); // German, as it is
    EXPECT_EQ(game->Page().Context().user_language, "de");
    EXPECT_EQ(game->Page().PageState(), 0) << "the screen was loaded again";
    EXPECT_FALSE(IsShown(Panels(*game).settingsPanel));

    // No button stands for these positions, so the handler is called directly. 9 leads from German
    // to English, and -1 then leaves English stored.
    game->Page().SettingsPanels().LangSelectButtonClick(9);
    game->RunFrames(2);
    EXPECT_EQ(game->Page().Context().user_language, "en");
    game->Page().SettingsPanels().LangSelectButtonClick(-1);
    game->RunFrames(2);
    EXPECT_EQ(game->Page().Context().db->getUserLanguage(), "en");
}
