#include "engine/AudioChannel.h"
#include "engine/Engine.h"
#include "screens/Autoplay.h"
#include "screens/Captions.h"
#include "screens/GamePage.h"
#include "screens/ScreenHost.h"

#include <algorithm>

namespace {

// Seconds the bot spends on a tutorial text before it acts, as a player reading it would.
constexpr double TUTORIAL_READING = 4;
// A look at each panel of the settings tour before the next press.
constexpr double TOUR_PAUSE = 1.5;

} // namespace

std::string Autoplay::AtFrame() const {
    return " (frame " + std::to_string(engine.FrameCount()) + ")";
}

bool Autoplay::PassTutorial(GamePage& page) {
    const Tutorial& tutorial = page.TutorialSteps();
    if (!tutorial.Showing()) {
        readingSince = -1;
        swipedUnderStep = false;
        return false;
    }
    double now = engine.GameTime();
    if (readingSince < 0)
        readingSince = now;
    if (now - readingSince < TUTORIAL_READING)
        return true;
    View* ok = tutorial.tutorialOkButton;
    std::string level = std::to_string(page.Play().LevelNumber());
    if (!ok->ActiveInHierarchy()) {
        // Level 1: the first swipe itself closes the step.
        if (!swipedUnderStep) {
            swipedUnderStep = true;
            report("tutorial: level " + level + " read" + AtFrame());
        }
        return false;
    }
    if (ok->button && ok->button->enabled) {
        Tap(*ok);
        report("tutorial: level " + level + " ok" + AtFrame());
        readingSince = -1; // the next page is read afresh
        nextActionTime = now + 0.5;
    }
    return true;
}

bool Autoplay::TourSettings(GamePage& page) {
    if (!tourSettings || tourStep < 0)
        return false;
    Settings& settings = page.SettingsPanels();
    ControllerContext& context = page.Context();
    auto step = [&](View* button, const std::string& line) {
        Tap(*button);
        report("settings: " + line + AtFrame());
        ++tourStep;
        nextActionTime = engine.GameTime() + TOUR_PAUSE;
        return true;
    };
    // What the previous step should have done, checked before the next one.
    auto expect = [&](bool done, const std::string& what) {
        if (!done)
            Fail("settings tour: " + what);
        return done;
    };
    switch (tourStep) {
    case 0:
        // On the game page after the first word, with no tutorial step in the way.
        if (page.PageState() != 1 || swipesThisLevel == 0 ||
            !page.Header().settingsButton->ActiveInHierarchy())
            return false;
        return step(page.Header().settingsButton, "open");
    case 1:
        if (!expect(IsShown(settings.settingsPanel), "the settings panel did not open"))
            return true;
        return step(settings.musicButton, "music off");
    case 2:
        if (!expect(context.user_music == 0 && !context.audio(5).IsPlaying(),
                    "the game music still plays"))
            return true;
        return step(settings.musicButton, "music on");
    case 3:
        if (!expect(context.user_music == 1 && context.audio(5).IsPlaying(),
                    "the game music did not start again"))
            return true;
        return step(settings.soundButton, "sound off");
    case 4:
        if (!expect(context.user_sound == 0, "the sound stayed on"))
            return true;
        return step(settings.soundButton, "sound on");
    case 5:
        if (!expect(context.user_sound == 1, "the sound stayed off"))
            return true;
        return step(settings.languageButton, "language panel");
    case 6: {
        if (!expect(IsShown(settings.languagePanel), "the language panel did not open"))
            return true;
        // The next language on the panel after the one in play.
        auto current = std::find(LANGUAGE_BUTTON_CODES.begin(), LANGUAGE_BUTTON_CODES.end(),
                                 context.user_language);
        std::size_t next =
            current == LANGUAGE_BUTTON_CODES.end()
                ? 0
                : static_cast<std::size_t>(current - LANGUAGE_BUTTON_CODES.begin() + 1) %
                      LANGUAGE_BUTTON_CODES.size();
        tourLanguage = LANGUAGE_BUTTON_CODES[next];
        if (next >= settings.languageButtons.size()) {
            Fail("settings tour: the language panel has no button " + std::to_string(next));
            return true;
        }
        return step(settings.languageButtons[next], "language " + tourLanguage);
    }
    default:
        // The tour began on the game page; the screen loaded again shows its home page.
        if (!expect(context.user_language == tourLanguage && page.PageState() == 0 &&
                        !IsShown(settings.languagePanel),
                    "the game screen did not open again in \"" + tourLanguage + "\""))
            return true;
        report("settings: playing on in " + tourLanguage);
        tourStep = -1;
        levelNumber = -1; // the level left behind is not counted
        return false;
    }
}
