/*
 * Drives the tutorial on small fixture boards and checks its texts, the input it holds back, and
 * the hand that traces a remaining word. A step shows views on its overlay by making them children
 * of the tutorial panel, so the tests compare parents and child order before, during and after it.
 * The usual order is AtLevel(), StartLevel(), then swipes, taps on OK or plain frames; a test that
 * needs the untouched order of views reads it before StartLevel().
 */
#include "engine/View.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// Level n stands at index n - 1. Cells count row by row, so in level 1 DOG covers 0 to 2 and CATS
// 4 to 7.
const std::vector<FixtureLevel> LEVELS = {
    {{"DOG0", "CATS"}, {"CATS", "DOG"}}, // 1
    {{"SUN", "RAT"}, {"SUN", "TAR"}},    // 2
    {{"TAC", "QQQ"}, {"CAT"}},           // 3: CAT lies reversed
    {{"CAT"}, {"CAT"}},                  // 4
    {{"CAT"}, {"CAT"}},                  // 5
};
// CATS is missing here although it is a word of level 1, and a swipe over it still ends that level
// below.
const std::vector<std::string> DICTIONARY = {"CAT", "DOG", "SUN", "TAR"};

// Raises the user level - 1 times from level 1 and leaves the level unstarted. The page must be
// open first, because the database is reached through its context.
std::unique_ptr<GameHarness> AtLevel(int level, const std::vector<FixtureLevel>& levels = LEVELS) {
    auto game = std::make_unique<GameHarness>(levels, DICTIONARY);
    game->OpenGame();
    for (int i = 1; i < level; ++i)
        game->Page().Context().db->updateUserLevel("en");
    return game;
}

// The names of a view's children, in drawing order.
std::vector<std::string> ChildNames(const View& view) {
    std::vector<std::string> names;
    for (const auto& child : view.Children())
        names.push_back(child->name);
    return names;
}

// Half a unit of tolerance absorbs rounding when world positions are worked out through different
// parents.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5f) << what;
}

} // namespace

TEST(Tutorial, LevelOneTakesSwipesUnderTheOverlayUntilItsFirstWord) {
    auto game = AtLevel(1);
    GamePage& page = game->Page();
    // Both orders are read before StartLevel(), as the step moves views to its own panel as soon
    // as the level begins.
    std::vector<std::string> canvasOrder = ChildNames(*page.mainCanvas);
    std::vector<std::string> hintOrder = ChildNames(*page.HintButtons().hintPanel);
    game->StartLevel();
    Tutorial& tutorial = page.TutorialSteps();
    ASSERT_TRUE(tutorial.Showing());
    EXPECT_EQ(tutorial.tutorialText->text->text, page.Context().Text("tutorialswipe"));
    // A fully transparent panel leaves the board bright; the steps of level 2 dim it to 0.7
    // instead.
    EXPECT_FLOAT_EQ(tutorial.tutorialPanel->image->colour.a, 0);
    EXPECT_FALSE(tutorial.tutorialOkButton->ActiveSelf()) << "the first word closes this step";
    EXPECT_FALSE(tutorial.arrowImage->ActiveSelf());
    EXPECT_EQ(page.Header().topBarPanel->Parent(), tutorial.tutorialPanel);
    EXPECT_EQ(page.HintButtons().hintPanel->Parent(), tutorial.tutorialPanel);
    ExpectNear(tutorial.tutorialInfoPanel->WorldPosition(),
               page.Play().wordFieldButton->WorldPosition(), "the text stands at the word field");

    // A swipe that forms no word must neither close the step nor be blocked, so the overlay is
    // still showing for the next one.
    game->Swipe(4, 5); // CA: not a word, the step stays
    EXPECT_TRUE(tutorial.Showing());
    game->Swipe(0, 2); // DOG
    EXPECT_EQ(page.Play().Model().kalanKelimeler, std::vector<std::string>{"CATS"});
    EXPECT_FALSE(tutorial.Showing());
    EXPECT_EQ(page.Header().topBarPanel->Parent(), page.mainCanvas);
    EXPECT_EQ(page.HintButtons().hintPanel->Parent(), page.gamePagePanel);
    // The order counts as well as the parent: a view appended at the end of its old parent would
    // be drawn and laid out differently.
    EXPECT_EQ(ChildNames(*page.HintButtons().hintPanel), hintOrder);
    // Every view back in its place, only the warning bar moved over all panels.
    std::vector<std::string> expected = canvasOrder;
    // Builds the expected order by taking the warning bar out and putting it last: a,
    // warningPanel, b would become a, b, warningPanel.
    std::erase(expected, "warningPanel");
    expected.push_back("warningPanel");
    EXPECT_EQ(ChildNames(*page.mainCanvas), expected);
}

TEST(Tutorial, LevelTwoShowsTheSubjectThenTheHintsAndHoldsTheBoardMeanwhile) {
    auto game = AtLevel(2);
    game->StartLevel();
    GamePage& page = game->Page();
    Tutorial& tutorial = page.TutorialSteps();
    Hints& hints = page.HintButtons();
    ASSERT_TRUE(tutorial.Showing());
    EXPECT_EQ(tutorial.tutorialText->text->text, page.Context().Text("tutorialsubject"));
    EXPECT_FLOAT_EQ(tutorial.tutorialPanel->image->colour.a, 0.7f);
    EXPECT_EQ(tutorial.hintSubjectPanel->Parent(), tutorial.tutorialPanel);
    EXPECT_GT(tutorial.arrowImage->scale.x, 0);

    game->Swipe(0, 2); // SUN, held off by the overlay
    // Both words are still open, so the swipe did not get through. The same swipe counts at the
    // end, once the overlay is gone.
    EXPECT_EQ(page.Play().Model().kalanKelimeler.size(), 2u);

    game->Tap(*tutorial.tutorialOkButton);
    EXPECT_EQ(tutorial.tutorialText->text->text, page.Context().Text("tutorialhint"));
    // The distance between two neighbouring cells is the unit of the arrow's offset, so it scales
    // with the board. With cells 100 apart the arrow stands 80 to the left of the button and 100
    // along y.
    float u = std::fabs(page.Play().CellsX()[0] - page.Play().CellsX()[1]);
    ExpectNear(tutorial.arrowImage->WorldPosition(),
               hints.shuffleButton->WorldPosition() + Vec2{-0.8f * u, u}, "the arrow");
    game->RunSeconds(0.3);
    // The negative sign is the mirroring, and a size beyond 1 is the pulse. The first step has the
    // arrow unmirrored, with a positive scale.
    EXPECT_LT(tutorial.arrowImage->scale.x, -1) << "mirrored, and pulsing";
    EXPECT_EQ(hints.shuffleButton->Parent(), tutorial.tutorialPanel);
    EXPECT_FALSE(hints.shuffleButton->button->enabled);
    EXPECT_FALSE(hints.searchLetterButton->button->enabled);
    game->Tap(*hints.shuffleButton);
    // The count of free shuffles shows that the tap had no effect, which the disabled flag alone
    // would not prove.
    EXPECT_EQ(hints.FreeShuffles(), 3) << "a disabled hint does nothing";

    game->Tap(*tutorial.tutorialOkButton);
    EXPECT_FALSE(tutorial.Showing());
    EXPECT_TRUE(hints.shuffleButton->button->enabled);
    EXPECT_TRUE(hints.searchLetterButton->button->enabled);
    // The buttons must return to their old positions among their siblings, not in the order in
    // which they were given back.
    EXPECT_EQ(ChildNames(*hints.hintPanel),
              (std::vector<std::string>{"hintSubjectPanel", "searchLetterButton", "shuffleButton",
                                        "hintBucketButton"}));
    game->Swipe(0, 2);
    EXPECT_EQ(page.Play().Model().kalanKelimeler, std::vector<std::string>{"TAR"});
}

TEST(Tutorial, LevelThreeHoldsTheBucketUntilOk) {
    auto game = AtLevel(3);
    game->StartLevel();
    GamePage& page = game->Page();
    Tutorial& tutorial = page.TutorialSteps();
    View* bucket = page.HintButtons().hintBucketButton;
    ASSERT_TRUE(tutorial.Showing());
    EXPECT_EQ(tutorial.tutorialText->text->text, page.Context().Text("tutorialbucket"));
    EXPECT_EQ(bucket->Parent(), tutorial.tutorialPanel);
    // The bucket is shown on the overlay to be explained, not used, so it stays disabled until OK.
    EXPECT_FALSE(bucket->button->enabled);
    game->Tap(*tutorial.tutorialOkButton);
    EXPECT_FALSE(tutorial.Showing());
    EXPECT_TRUE(bucket->button->enabled);
    EXPECT_EQ(bucket->Parent(), page.HintButtons().hintPanel);
}

TEST(Tutorial, TheStepComesWithTheLevelAndAReplayButNotWithAShuffle) {
    auto game = AtLevel(5);
    GamePage& page = game->Page();
    Tutorial& tutorial = page.TutorialSteps();
    game->StartLevel();
    EXPECT_FALSE(tutorial.Showing()) << "level 5 has no step";
    // The user is at level 5 while level 2 is loaded, so the step must follow the level being
    // played and not the user's progress.
    page.LoadGamePage(2); // a replay from the level map
    game->WaitForBoard();
    EXPECT_TRUE(tutorial.Showing());
    EXPECT_EQ(tutorial.tutorialText->text->text, page.Context().Text("tutorialsubject"));
    game->PassTutorial();
    ASSERT_FALSE(tutorial.Showing());

    // The shuffle the step just taught lays a new board without bringing the step back.
    game->Tap(*page.HintButtons().shuffleButton);
    game->RunSeconds(1.5);
    // A second build proves that the shuffle really took place; without it, the absence of the
    // step would say nothing.
    EXPECT_EQ(page.Play().BuildCount(), 2);
    EXPECT_FALSE(tutorial.Showing());
}

TEST(Tutorial, TheHandTracesAReversedWordFromItsFirstLetterEveryThreeSeconds) {
    auto game = AtLevel(3);
    game->StartLevel();
    game->PassTutorial();
    GamePage& page = game->Page();
    Tutorial& tutorial = page.TutorialSteps();
    View* hand = tutorial.tutorialHandImage;
    // The row holds T, A, C in cells 0 to 2, so the path for CAT runs backwards through them.
    EXPECT_EQ(tutorial.HandWord(), (std::vector<int>{2, 1, 0})) << "CAT reads right to left";

    // Each time the hand appears it starts on the C; it fades out on the T.
    std::vector<double> appearances;
    int endings = 0;
    // Starting from the current state keeps a hand that is already visible from being counted as a
    // new appearance.
    bool shown = IsShown(hand);
    for (int frame = 0; frame < 60 * 10; ++frame) {
        game->RunFrames(1);
        // Only changes between two frames count, and the position is read in the very frame of the
        // change: the first cell on appearing, the last on vanishing.
        if (IsShown(hand) && !shown) {
            appearances.push_back(game->engine->GameTime());
            ExpectNear(hand->WorldPosition(), page.Play().CellPosition(2), "the hand's start");
        } else if (!IsShown(hand) && shown) {
            ++endings;
            ExpectNear(hand->WorldPosition(), page.Play().CellPosition(0), "the hand's end");
        }
        shown = IsShown(hand);
    }
    ASSERT_GE(appearances.size(), 3u);
    // One ending fewer than appearances is allowed, since the last trace may still be under way
    // when the loop ends.
    EXPECT_GE(endings, 2);
    for (std::size_t i = 1; i < appearances.size(); ++i)
        EXPECT_NEAR(appearances[i] - appearances[i - 1], 3.0, 0.1);
}

TEST(Tutorial, NoHandWhenNoRemainingWordLiesStraight) {
    // CAT bends round a corner: no straight run spells it, either way.
    auto game = AtLevel(1, {{{"CAX", "QTQ"}, {"CAT"}}});
    game->StartLevel();
    GamePage& page = game->Page();
    // Eight seconds span more than two of the hand's three-second periods, so it is not merely
    // late. The assertions stop at the first bad frame.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        game->RunFrames(1);
        ASSERT_TRUE(page.TutorialSteps().HandWord().empty());
        ASSERT_FALSE(IsShown(page.TutorialSteps().tutorialHandImage));
    }
}

TEST(Tutorial, TheHandMovesOnToTheNextWordOnceOneIsFound) {
    auto game = AtLevel(1);
    game->StartLevel();
    GamePage& page = game->Page();
    EXPECT_EQ(page.TutorialSteps().HandWord(), (std::vector<int>{0, 1, 2})) << "DOG, row 0";
    game->Swipe(0, 2);
    // Once DOG is found, the path must be taken from the words still open.
    EXPECT_EQ(page.TutorialSteps().HandWord(), (std::vector<int>{4, 5, 6, 7})) << "then CATS";
    game->Swipe(4, 7);
    // Four seconds exceed the period of three, so a hand that was still active would have come
    // back.
    game->RunSeconds(4);
    EXPECT_FALSE(IsShown(page.TutorialSteps().tutorialHandImage)) << "the level is over";
}

TEST(Tutorial, OnlyJapaneseTracesTwoLetterWords) {
    // An empty `hand` means that no word is traced.
    struct Case {
        const char* language;
        FixtureLevel level;
        std::vector<int> hand;
    };
    // The Japanese word has two letters but six bytes in UTF-8, so its expected path of two cells
    // also shows that letters are counted, not bytes.
    const Case cases[] = {
        {"ja", {{"いぬ"}, {"いぬ"}}, {0, 1}},
        {"en", {{"AT"}, {"AT"}}, {}},
    };
    for (const Case& c : cases) {
        GameHarness game({c.level}, {}, c.language);
        game.OpenGame();
        game.StartLevel();
        game.RunFrames(2);
        EXPECT_EQ(game.Page().TutorialSteps().HandWord(), c.hand) << c.language;
    }
}
