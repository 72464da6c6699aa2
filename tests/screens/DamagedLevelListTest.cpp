#include "support/GameHarness.h"

#include <gtest/gtest.h>

// A level list that holds no level, or cannot be read, is shown as a damaged file; the stored
// progress stays as it was whatever the player presses.
TEST(DamagedLevelList, IsNamedInThePlayersLanguageAndChangesNothing) {
    struct Case {
        const char* language;
        const char* list; // nullptr: the file is missing
        const char* title;
    };
    const Case cases[] = {
        {"en", "{\"logosarray\": []}", "A game file is damaged"},
        {"de", "{\"logosarray\": [", "Eine Spieldatei ist beschädigt"},
        {"en", "not a level list", "A game file is damaged"},
        {"en", nullptr, "A game file is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list ? c.list : "missing");
        GameHarness game({FixtureLevel{{"CAT"}, {"CAT"}}, FixtureLevel{{"DOG"}, {"DOG"}}}, {"CAT"},
                         c.language);
        game.OpenGame();
        LogoDb& before = *game.Page().Context().db;
        before.updateUserLevel(c.language);
        before.updateUserCoin(7, c.language);
        std::string upper = c.language[0] == 'e' ? "EN" : "DE";
        std::filesystem::path file = game.dir.path / ("database/LogoList" + upper + ".json");
        if (c.list)
            game.dir.Write("database/LogoList" + upper + ".json", c.list);
        else
            std::filesystem::remove(file);

        game.Restart();
        game.OpenGame();
        GamePage& page = game.Page();
        DamagedResourcePanel& panel = page.ResourceProblem();
        ASSERT_TRUE(panel.resourcePanel->ActiveInHierarchy());
        EXPECT_EQ(panel.resourceTitleText->text->text, c.title);
        EXPECT_EQ(panel.resourceFileText->text->text, file.string());

        // The start of a level, from any button that leads there, opens nothing: an empty list
        // would show the last dialog, whose restart resets the level.
        page.LoadGamePage(-1);
        game.RunSeconds(2);
        EXPECT_EQ(page.PageState(), 0);
        EXPECT_FALSE(page.Completion().successPanel->ActiveInHierarchy());
        EXPECT_EQ(page.Context().db->getUserLevel(c.language), 2);
        EXPECT_EQ(page.Context().db->getUserCoin(c.language), 107);

        game.Tap(*panel.resourceQuitButton);
        EXPECT_EQ(game.device.quits, 1);
        game.Back();
        EXPECT_EQ(game.device.quits, 2);
    }
}
