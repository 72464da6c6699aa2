/*
 * Plays levels to their end and checks the word recap shown afterwards: in the success dialog,
 * after a restart, and on the daily puzzle's card. Every level uses the same three-row fixture, so
 * the swipes are fixed pairs of tile indices and the expected chips are the same throughout. Extra
 * words have to be swiped before the level word whose tiles they share, since finding that word
 * takes its tiles away. The last test checks the row planning alone, without a game.
 */
#include "screens/completion/LevelRecap.h"

#include "screens/completion/RecapPlan.h"
#include "support/GameHarness.h"
#include "support/ViewRects.h"

#include <gtest/gtest.h>

namespace {

// Three level words, one a row, each starting with an extra word. A saved board holds only the
// letters of the remaining words, so the extras are runs of the level words' own tiles.
const FixtureLevel RECAP_LEVEL{{"CATS", "EARS", "PENS"}, {"CATS", "EARS", "PENS"}, "Things"};
const std::vector<std::string> DICTIONARY = {"CATS", "EARS", "PENS", "CAT", "EAR", "PEN"};
// First and last tile of a run, counted from 0 along the rows of four: the second row is 4 to 7,
// so EAR, its first three letters, is 4 to 6.
constexpr int CATS[] = {0, 3};
constexpr int EARS[] = {4, 7};
constexpr int PENS[] = {8, 11};
constexpr int EAR[] = {4, 6};
constexpr int PEN[] = {8, 10};
const std::vector<std::string> LEVEL_WORDS = {"CATS", "EARS", "PENS"};

// Finds the level's words from the top row down, so that no tile falls.
void FinishLevel(GameHarness& game) {
    // In the braced list the arrays decay to pointers, so `run` still gives both ends but no
    // longer knows its length.
    for (const auto& run : {CATS, EARS, PENS})
        game.Swipe(run[0], run[1], 4, 1.0);
}

std::unique_ptr<GameHarness> GameAtLevel(int level, const std::string& language = "en") {
    // All eight levels are alike, so a replay or the next level can be finished with the same
    // swipes.
    auto game = std::make_unique<GameHarness>(std::vector<FixtureLevel>(8, RECAP_LEVEL), DICTIONARY,
                                              language);
    // The daily puzzle must be in place before the game opens; only the Spanish game gets one.
    if (language == "es")
        game->SetTodaysPuzzle("es", RECAP_LEVEL);
    game->OpenGame();
    for (int i = 1; i < level; ++i)
        game->Page().Context().db->updateUserLevel(language);
    return game;
}

void SwipeRun(GameHarness& game, const int (&run)[2]) {
    game.Swipe(run[0], run[1], 4, 1.0);
}

bool Apart(const Rect& a, const Rect& b) {
    // Rectangles that merely touch count as apart: one ending at x = 10 does not cover one
    // starting there.
    return a.x >= b.x + b.w || b.x >= a.x + a.w || a.y >= b.y + b.h || b.y >= a.y + a.h;
}

bool Inside(const Rect& inner, const Rect& outer) {
    // Half a unit of overhang is allowed on each side.
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f &&
           inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// Every chip of the recap lies inside the recap's box and clear of `buttons`.
void ExpectClearOf(const LevelRecap& recap, const std::vector<View*>& buttons) {
    // World rectangles are used because the chips and the buttons have different parents.
    Rect box = WorldRect(*recap.host);
    for (View* grid : {recap.recapWordsPanel, recap.recapExtraWordsPanel}) {
        // Without extra words their grid is hidden and has no chips on show to measure.
        if (!grid->ActiveInHierarchy())
            continue;
        for (const auto& chip : grid->Children()) {
            Rect r = WorldRect(*chip);
            EXPECT_TRUE(Inside(r, box)) << chip->name << " leaves the recap";
            for (View* button : buttons)
                EXPECT_TRUE(Apart(r, WorldRect(*button)))
                    << chip->name << " covers " << button->name;
        }
    }
}

} // namespace

TEST(LevelRecap, TheDialogListsTheLevelsWordsAndTheExtraWordsFoundInIt) {
    struct Case {
        int level;  // the stored level
        int replay; // -1: the stored level itself
        bool extras;
    };
    // The third case replays level 2 while 6 is stored, so the recap is also checked for a level
    // other than the current one.
    for (Case c : {Case{5, -1, true}, Case{5, -1, false}, Case{6, 2, true}, Case{4, -1, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " replay " + std::to_string(c.replay));
        auto game = GameAtLevel(c.level);
        GamePage& page = game->Page();
        if (c.replay < 0)
            game->StartLevel();
        else {
            page.LoadGamePage(c.replay);
            game->WaitForBoard();
            game->PassTutorial();
        }
        if (c.extras) {
            // PEN is found before EAR although its row is lower, so the expected list shows that
            // chips follow the order of finding. The repeated PEN leaves the title's count at 2.
            SwipeRun(*game, PEN);
            SwipeRun(*game, EAR);
            SwipeRun(*game, PEN); // found twice: listed once
        }
        FinishLevel(*game);
        game->RunSeconds(3);
        ASSERT_TRUE(page.Completion().levelSuccessPanel->ActiveInHierarchy());
        const LevelRecap& recap = page.Completion().DialogRecap();
        EXPECT_EQ(recap.LevelChips(), LEVEL_WORDS);
        EXPECT_FLOAT_EQ(recap.host->scale.x, 1);
        if (c.extras) {
            EXPECT_TRUE(recap.recapExtraPanel->ActiveInHierarchy());
            EXPECT_EQ(recap.ExtraChips(), (std::vector<std::string>{"PEN", "EAR"}));
            EXPECT_EQ(recap.recapExtraTitleText->text->text, "Extra words (2)");
        } else {
            EXPECT_FALSE(recap.recapExtraPanel->ActiveInHierarchy());
            EXPECT_TRUE(recap.ExtraChips().empty());
        }
        LevelCompletion& completion = page.Completion();
        ExpectClearOf(recap, {completion.completeNextButton, completion.watchVideoPanel});
        EXPECT_TRUE(Inside(WorldRect(*recap.host), WorldRect(*completion.levelSuccessPanel)));
    }
}

TEST(LevelRecap, TheNextLevelsRecapForgetsThePreviousLevelsExtraWords) {
    auto game = GameAtLevel(5);
    GamePage& page = game->Page();
    game->StartLevel();
    SwipeRun(*game, EAR);
    FinishLevel(*game);
    game->RunSeconds(7); // level 5 pays a milestone: the next button comes late
    game->Tap(*page.Completion().completeNextButton);
    game->WaitForBoard();
    FinishLevel(*game);
    game->RunSeconds(3);
    ASSERT_TRUE(page.Completion().levelSuccessPanel->ActiveInHierarchy());
    // EAR was found in level 5 only; this dialog belongs to the level after it.
    EXPECT_FALSE(page.Completion().DialogRecap().recapExtraPanel->ActiveInHierarchy());
    EXPECT_EQ(page.Completion().DialogRecap().LevelChips(), LEVEL_WORDS) << "no chip left over";
}

// The saved board keeps the remaining words only: extra words found before a restart are
// gone, those found after it are listed, and the level's words are listed in full.
TEST(LevelRecap, AResumedLevelListsAllItsWordsAndTheExtrasFoundSinceTheRestart) {
    auto game = GameAtLevel(5);
    game->StartLevel();
    SwipeRun(*game, EAR);
    // CATS is the top row, so nothing falls when it goes and the indices of EARS and PENS still
    // fit after the restart.
    SwipeRun(*game, CATS);
    game->Restart();
    game->OpenGame();
    game->StartLevel();
    // Makes sure the saved board was resumed; on a fresh one CATS would still be among the
    // remaining words.
    ASSERT_EQ(game->Page().Play().Model().kalanKelimeler,
              (std::vector<std::string>{"EARS", "PENS"}));
    SwipeRun(*game, PEN);
    SwipeRun(*game, EARS);
    SwipeRun(*game, PENS);
    game->RunSeconds(3);
    const LevelRecap& recap = game->Page().Completion().DialogRecap();
    EXPECT_EQ(recap.LevelChips(), LEVEL_WORDS);
    EXPECT_EQ(recap.ExtraChips(), (std::vector<std::string>{"PEN"}));
    EXPECT_EQ(recap.recapExtraTitleText->text->text, "Extra words (1)");
}

TEST(LevelRecap, TheDailyPuzzlesCardListsItsWordsAndExtras) {
    auto game = GameAtLevel(7, "es");
    GamePage& page = game->Page();
    page.LoadHomePage();
    game->Tap(*page.Calendar().dailyPuzzleButton);
    game->RunFrames(8);
    game->Tap(*page.Calendar().dailyPuzzlePlayButton);
    game->WaitForBoard();
    // Load mode -2 is the daily puzzle; without this check an ordinary level with the same words
    // could pass for it.
    ASSERT_EQ(page.Play().LoadMode(), -2);
    SwipeRun(*game, EAR);
    FinishLevel(*game);
    game->RunSeconds(2);
    ASSERT_TRUE(page.Calendar().dailyTebriklerPanel->ActiveInHierarchy());
    const LevelRecap& recap = page.Completion().DailyRecap();
    EXPECT_TRUE(recap.host->ActiveInHierarchy());
    EXPECT_EQ(recap.LevelChips(), LEVEL_WORDS);
    EXPECT_EQ(recap.ExtraChips(), (std::vector<std::string>{"EAR"}));
    EXPECT_EQ(recap.recapExtraTitleText->text->text, "Palabras extra (1)");
    // The coin text is no button, but the chips must keep clear of it too.
    ExpectClearOf(recap, {page.Calendar().dailyCollectCoinButton,
                          page.Calendar().dailyCollectStarButton, page.Calendar().dailyCoinText});
    EXPECT_TRUE(page.Completion().DialogRecap().LevelChips().empty())
        << "the level dialog's recap is not filled for a daily puzzle";
}

TEST(RecapPlan, TheExtraWordsTakeTheRowsTheLevelsWordsLeave) {
    struct Case {
        int levelWords;
        int extraWords;
        int levelRows;
        int extraRows;
        int extraShown;
        int extraHidden;
    };
    const Vec2 box{860, 360};
    // Four chips make a row and five rows fit in all. 12 level words take three rows and leave
    // two, enough for 8 extras; with 9 only 7 are shown and 2 are hidden, one slot fewer than the
    // rows hold. 3 level words leave four rows: 16 extras just fit, while 40 show 15 and hide 25.
    // In the last case 14 level words would need four rows but get three.
    for (Case c : {Case{12, 8, 3, 2, 8, 0}, Case{12, 9, 3, 2, 7, 2}, Case{8, 12, 2, 3, 12, 0},
                   Case{3, 16, 1, 4, 16, 0}, Case{3, 40, 1, 4, 15, 25}, Case{2, 0, 1, 0, 0, 0},
                   Case{14, 1, 3, 1, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.levelWords) + " + " + std::to_string(c.extraWords));
        RecapPlan plan = PlanRecap(c.levelWords, c.extraWords, box);
        EXPECT_EQ(plan.levelWords.rows, c.levelRows);
        EXPECT_EQ(plan.extraWords.rows, c.extraRows);
        EXPECT_EQ(plan.extraWords.shown, c.extraShown);
        EXPECT_EQ(plan.extraWords.hidden, c.extraHidden);
        EXPECT_EQ(plan.levelWords.shown + plan.levelWords.hidden, c.levelWords);
        // There is one gap fewer than there are rows; the max keeps zero rows from counting as a
        // gap of minus one.
        float bottom = plan.extraGridTop + c.extraRows * RECAP_CHIP_HEIGHT +
                       std::max(c.extraRows - 1, 0) * RECAP_SPACING;
        EXPECT_LE(bottom, box.y) << "the extra chips stay inside the box";
        // Four cells and the three gaps between them fill the box's full width.
        EXPECT_NEAR(plan.levelWords.cell.x * 4 + 3 * RECAP_SPACING, box.x, 0.01f);
    }
}
