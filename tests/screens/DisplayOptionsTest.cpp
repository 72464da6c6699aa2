/*
 * Drives the second page of the settings panel, where the player sets the colour-blind palette,
 * reduced motion and text size. The fixture opens the game with the settings panel showing and
 * points the host at a settings file in the test's own folder. A choice is then followed from the
 * tapped button to the engine's access options, to what is drawn and to the file read back from
 * disk.
 */
#include "engine/DisplaySettingsFile.h"
#include "engine/View.h"
#include "support/GameHarness.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The game on its home page with the settings panel open, saving its display options to a file
// of the test's folder.
class DisplayOptions : public testing::Test {
protected:
    DisplayOptions() : game({FixtureLevel{{"CAT"}, {"CAT"}}}, {"CAT"}) {
        file = game.dir.path / "config" / "zephyra" / DISPLAY_SETTINGS_FILE_NAME;
        // The host gets this path before the game opens, so loading and saving both use the test's
        // folder.
        game.host->displaySettingsFile = file;
        game.OpenGame();
        game.Tap(*game.Page().Header().settingsButton);
    }
    Settings& Panels() { return game.Page().SettingsPanels(); }
    const AccessOptions& Access() { return game.engine->access; }
    void OpenPage() {
        game.Tap(*Panels().displayOptionsButton);
        ASSERT_TRUE(Panels().DisplayOptionsShown());
    }
    StoredDisplaySettings Stored() {
        // Reads the file from disk on each call, so a test sees what was saved and not what the
        // engine holds. Any problem found in the file fails the test.
        DisplaySettingsRead read = ReadDisplaySettings(file);
        EXPECT_TRUE(read.problems.empty());
        return read.settings;
    }
    static bool Marked(const View* button) {
        // A button that has no mark at all counts as not selected.
        const View* mark = button->FindChild("selectedMark");
        return mark && mark->ActiveSelf();
    }

    GameHarness game;
    std::filesystem::path file;
};

TEST_F(DisplayOptions, TheSecondPageOpensFromTheFirstAndTheBackKeyClosesItFirst) {
    Settings& panels = Panels();
    EXPECT_TRUE(IsShown(panels.settingsCard));
    EXPECT_FALSE(IsShown(panels.displayCard));
    OpenPage();
    EXPECT_FALSE(IsShown(panels.settingsCard));
    game.Back();
    game.RunFrames(1);
    EXPECT_TRUE(IsShown(panels.settingsPanel)) << "the back key first returns to the first page";
    EXPECT_TRUE(IsShown(panels.settingsCard));
    EXPECT_FALSE(IsShown(panels.displayCard));
    game.Back();
    game.RunFrames(1);
    EXPECT_FALSE(IsShown(panels.settingsPanel));

    // The page's own back button, and the panel always opens on its first page.
    game.Tap(*game.Page().Header().settingsButton);
    OpenPage();
    game.Tap(*panels.displayBackButton);
    EXPECT_TRUE(IsShown(panels.settingsCard));
    // However the panel went away from the second page, it opens on its first.
    OpenPage();
    // Hides the panel directly, without the back key or the page's back button, while the second
    // page is open. SettingsButtonClick then has to bring back the first page itself.
    Show(panels.settingsPanel, false);
    panels.SettingsButtonClick();
    EXPECT_TRUE(IsShown(panels.settingsCard));
    EXPECT_FALSE(IsShown(panels.displayCard));
}

TEST_F(DisplayOptions, EachChoiceTakesEffectAtOnceAndIsSaved) {
    Settings& panels = Panels();
    int repaints = 0;
    // Each tap on an option below must call this once: palette, motion on, three text sizes and
    // motion off make 6.
    panels.displayChanged = [&] { ++repaints; };
    OpenPage();
    EXPECT_EQ(panels.reducedMotionButton->image->sprite, "offImage");
    EXPECT_TRUE(Marked(panels.textSizeButtons[0]));
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written before a change";

    game.Tap(*panels.colourBlindButton);
    EXPECT_TRUE(Access().colourBlindPalette);
    EXPECT_EQ(panels.colourBlindButton->image->sprite, "onImage");
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(Stored().colourBlindPalette);
    // The stored motion setting has three states: no value follows the desktop, while true and
    // false are the player's own choice. Saving the palette must not turn the first into one of
    // the others.
    EXPECT_EQ(Stored().reducedMotion, std::nullopt) << "motion still follows the desktop";

    game.Tap(*panels.reducedMotionButton);
    EXPECT_TRUE(Access().reducedMotion);
    EXPECT_EQ(panels.reducedMotionButton->image->sprite, "onImage");
    EXPECT_EQ(Stored().reducedMotion, true) << "the player's choice is kept";

    const float scales[] = {1.5f, 1.25f, 1.0f};
    // Starts at button 2 because button 0 is already selected, so each tap is a real change, and
    // the last one returns to normal size.
    const int buttons[] = {2, 1, 0};
    for (int k = 0; k < 3; ++k) {
        game.Tap(*panels.textSizeButtons[static_cast<std::size_t>(buttons[k])]);
        EXPECT_FLOAT_EQ(Access().textScale, scales[k]);
        EXPECT_FLOAT_EQ(Stored().textScale, scales[k]);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(Marked(panels.textSizeButtons[static_cast<std::size_t>(b)]), b == buttons[k])
                << "size button " << b << " after choosing " << buttons[k];
    }
    game.Tap(*panels.reducedMotionButton);
    EXPECT_FALSE(Access().reducedMotion);
    EXPECT_EQ(Stored().reducedMotion, false) << "switched off by the player, not the desktop's";
    EXPECT_TRUE(Stored().colourBlindPalette);
    EXPECT_EQ(repaints, 6);
}

TEST_F(DisplayOptions, LargerTextIsDrawnFromTheNextFrame) {
    game.engine->buildDrawListHeadless = true;
    auto titlePixels = [&] {
        game.RunFrames(1);
        // Finds the header title by its text, in the first run of the first line. A result of 0
        // means it was not drawn, which the check on the first measurement rules out.
        for (const DrawCommand& c : game.engine->LastDrawList())
            if (c.kind == DrawKind::Text && !c.lines.empty() && !c.lines[0].empty() &&
                c.lines[0][0].text == game.Page().Header().levelText->text->text)
                return c.fontPixels;
        return 0.0f;
    };
    float normal = titlePixels();
    ASSERT_GT(normal, 0);
    OpenPage();
    game.Tap(*Panels().textSizeButtons[2]);
    EXPECT_GT(titlePixels(), normal);
}

TEST_F(DisplayOptions, AFailedSaveKeepsTheChoiceForTheRunAndSaysSo) {
    // A file where the folder should be.
    std::filesystem::create_directories(file.parent_path().parent_path());
    // A regular file now has the name of the settings folder, so the settings file cannot be
    // created below it. The choice must still apply to this run, with button 1 giving 1.25.
    std::ofstream(file.parent_path()) << "";
    OpenPage();
    game.Tap(*Panels().textSizeButtons[1]);
    EXPECT_FLOAT_EQ(Access().textScale, 1.25f);
    EXPECT_TRUE(IsShown(game.Page().Header().warningPanel));
    EXPECT_EQ(game.Page().Header().warningText->text->text,
              game.Page().Context().Text("displayNotSaved"));
    bool logged = false;
    // One matching line anywhere in the log is enough, and it has to name the full path of the
    // file.
    for (const std::string& line : game.log.lines)
        logged = logged || line.find("display settings " + file.string()) != std::string::npos;
    EXPECT_TRUE(logged);
}

} // namespace
