/*
 * Runs the page once it is built: startup, the frame step, the back key, switching between home
 * and game, and the captions. stateback records the page and is changed by LoadGamePage and
 * LoadHomePage alone; the frame hooks, the quit test and RestoreHeader read it. Both page switches
 * notify all controllers, and a back press is offered to those controllers before the page itself
 * reacts.
 */
#include "content/GetLogo.h"
#include "content/ResourcePaths.h"
#include "engine/AudioChannel.h"
#include "engine/DebugLog.h"
#include "engine/Tweens.h"
#include "engine/ViewBinder.h"
#include "screens/Captions.h"
#include "screens/CityList.h"
#include "screens/GamePage.h"
#include "storage/SaveProblem.h"

// Expects a fully constructed page. The level list is loaded before the home page is prepared, and
// a damaged list is remembered and reported at the end, so the texts and the header are in place
// under the panel.
void GamePage::Start() {
    TextResources resources(context.host.resources);
    const std::string& language = context.user_language;
    // Read once the first frame is up: its thread slowed the window's making.
    context.dictionaryLoader.StartLater(resources, language);
    // frames lives in the handler and counts its calls: the first makes it 1, the second 2, which
    // starts the loader exactly once. TakeIfReady is polled every frame, so the word list can
    // arrive at any later frame and code must cope with it not being there yet.
    context.engine.AddFrameHandler(context.lifetime, [this, frames = 0]() mutable {
        if (++frames == 2)
            context.dictionaryLoader.Begin();
        context.dictionaryLoader.TakeIfReady(context.WordListForSelectedLanguage);
    });
    // A level list without levels is as damaged as an unreadable one: playing on would end in
    // the last dialog, whose restart resets the player's level.
    std::optional<std::filesystem::path> damagedList;
    try {
        // There are three outcomes: a filled list is moved into the context, an empty one counts
        // as damaged, and no result at all leaves the context's list as it was without showing the
        // panel.
        if (auto levels = GetLogo(resources).LoadLogoList(language)) {
            if (levels->empty()) {
                damagedList = resources.FileOf(ResourcePathsFor(language)->levelList);
                DebugLog(damagedList->string() + ": the level list holds no level");
            } else {
                context.LogoListForSelectedLanguage = std::move(*levels);
            }
        }
    } catch (const ResourceError& error) {
        DebugLog(error.what());
        damagedList = error.file;
    }
    SetTexts();
    // The picture of the level the start button opens, made and held while the home page shows.
    if (std::string city = CityList::getCityImage(context.db->getUserLevel(language));
        !city.empty())
        header.PrepareBackground("city/" + city, true);
    rewards.checkRetentionGold();
    // Disabling the start button is not enough, since other buttons also open levels; LoadGamePage
    // refuses as well while the panel shows.
    if (damagedList) {
        startButton->button->enabled = false;
        resourceProblem.ShowLevelListProblem(*damagedList);
    }
}

void GamePage::Update() {
    for (const auto& hook : frameHooks)
        hook();

    // A change that could not be stored (or that saving works again) is told, never blocking.
    if (auto notice = context.db->TakeWriteNotice())
        header.ShowWarning(
            context.lclz.getString(SaveProblemTextKey(*notice), context.user_language));

    // Open panels are counted before HandleBackPress, which may close one. With settings open on
    // the home page, panelOpen is true, so this press goes to the panel and does not quit; a press
    // with nothing open does. On the game page the key never quits.
    if (context.engine.input.backPressed) {
        bool panelOpen = false;
        for (const ScreenController* controller : controllers)
            panelOpen = panelOpen || controller->HasOpenPanel();
        if (stateback == 0 && !panelOpen)
            context.host.device.Quit();
        HandleBackPress();
    }
}

// The first controller that returns true consumes the press. Otherwise the home page just gets its
// header back, and the game page goes home, but not while the back button is hidden: LoadGamePage
// and the completion dialogs hide it, and the press is then ignored.
void GamePage::HandleBackPress() {
    for (ScreenController* controller : controllers)
        if (controller->HandleBack())
            return;
    if (IsShown(homePagePanel)) {
        RestoreHeader();
        return;
    }
    if (!IsShown(header.backButton))
        return;
    LoadHomePage();
}

// Rebuilds the header from the current page and load mode instead of from a saved copy, so it can
// be called after any panel that changed it.
void GamePage::RestoreHeader() {
    Show(header.shopCoinPanel, true);
    Show(header.levelText, true);
    Show(header.shopButton, true);
    Show(header.settingsButton, true);
    header.shopButton->button->enabled = true;
    if (stateback == 1) {
        // Mode -2 is the daily puzzle, titled with today's date: the month name, a space and the
        // day number. Other modes show the stored level.
        if (boardPlay.LoadMode() == -2) {
            LocalDate today = context.Today();
            header.SetTitle(context.GetMonthName(today.month) + " " + std::to_string(today.day));
        } else {
            header.SetTitle(header.LevelTitle());
        }
        // While the completion dialog is up the back button stays hidden, which also keeps
        // HandleBackPress from leaving the page.
        Show(header.backButton, !completion.DialogShown());
    } else {
        Show(header.backButton, false);
        Show(header.levelsButton, true);
        header.SetTitle(header.LevelTitle());
    }
}

// Goes straight to HandleBackPress, so the quit test in Update does not apply to the on-screen
// button.
void GamePage::BackButtonClick() {
    context.PlayEffect("buttonSound");
    HandleBackPress();
}

void GamePage::StartButtonClick() {
    // Disabled at the first tap so that a second one cannot open the level again. LoadHomePage
    // enables it.
    startButton->button->enabled = false;
    context.PlayEffect("buttonSound");
    LoadGamePage(-1);
}

// Switches to the game page and hands levelno on to the board unchanged; -1 stands for the
// player's own current level.
void GamePage::LoadGamePage(int levelno) {
    if (resourceProblem.Shown())
        return;
    // Set before the controllers are told, so that PageState already answers 1 during
    // OnLevelOpening.
    stateback = 1;
    for (ScreenController* controller : controllers)
        controller->OnLevelOpening();
    for (View* view : {homePagePanel, header.backButton, header.settingsButton, header.levelsButton,
                       header.shopButton})
        Show(view, false);
    header.shopButton->button->enabled = true;
    Show(gamePagePanel, true);
    Show(header.shopCoinPanel, true);
    // Comes last: the controllers have reacted and the game panel is visible by the time the board
    // loads its level.
    boardPlay.LoadGamePage(levelno);
}

void GamePage::LoadHomePage() {
    // The level's board goes away with its page, and every routine that would touch it.
    boardPlay.LeaveLevel();
    stateback = 0;
    header.SetBackground("homepageBackground");
    Show(homePagePanel, true);
    Show(gamePagePanel, false);
    Show(header.backButton, false);
    Show(header.settingsButton, true);
    Show(header.levelsButton, true);
    Show(header.shopCoinPanel, true);
    startButton->button->enabled = true;
    header.shopButton->button->enabled = true;
    header.SetTitle(header.LevelTitle());
    // Called after the header and both pages are set, so what a controller changes in OnHomePage
    // is not overwritten by the lines above.
    for (ScreenController* controller : controllers)
        controller->OnHomePage();
    // The game track stops before the home track starts, so the two don't overlap. With music off
    // neither channel is touched.
    if (context.user_music == 1) {
        context.audio(5).Stop();
        context.audio(0).Play();
    }
}

// Looks the view up on every call, unlike the bound members. A missing view costs its own caption
// and the rest are still set.
void GamePage::SetNamedCaption(const char* viewName, const std::string& text) {
    View* view = ViewBinder::FindAny(context.root, viewName);
    if (!view) {
        DebugLog(std::string("SetTexts: the scene has no view named '") + viewName + "'");
        return;
    }
    SetCaption(view, text);
}

// Reads every text afresh and remembers nothing between calls, so it can be repeated when the
// language changes.
void GamePage::SetTexts() {
    const std::vector<View*>& languageButtons = settings.languageButtons;
    // Stops at the shorter of the two lists, so a surplus button or key is ignored.
    for (std::size_t i = 0; i < languageButtons.size() && i < LANGUAGE_NAME_KEYS.size(); ++i)
        SetCaption(languageButtons[i], context.Text(LANGUAGE_NAME_KEYS[i]));
    header.SetTitle(header.LevelTitle());
    header.ShowStoredCoins();
    struct Entry {
        const char* view;
        const char* key;
    };
    static constexpr Entry ENTRIES[] = {
        {"languageText", "language"},
        {"completeNextButton", "next"},
        {"giftTitleText", "surprisegift"},
        {"giftCollectButton", "collect"},
        {"giftCongText", "congs1"},
        {"giftInfoText", "pickgift"},
        {"kovaTitleText", "wordBucket"},
        {"kovaCoinText", "coin_kova"},
        {"wordsInfoText", "wordsinfo"},
        {"shuffleCoinText", "shuffleCoin"},
        {"searchLetterCoinText", "searchLetterCoin"},
        {"watchVideoButton", "watch"},
        {"shopPagewatchVideoButton", "watch"},
        {"watchVideoText", "watch_video"},
        {"shopPagewatchVideoText", "watch_video"},
        {"settingsText", "settings"},
        {"congratsText", "congs1"},
        {"musicText", "music"},
        {"soundText", "sound"},
        {"notificationText", "notification"},
        {"retentionTitleText", "retentionTitle"},
        {"retentionGiftText", "retentionGift"},
        {"retentionCollectButton", "collect"},
        {"startButton", "start"},
        {"dailyPuzzleButton", "dailypuzzle"},
        {"dailyPuzzleNewText", "new"},
        {"completeHomeButton", "anasayfa"},
        {"completeRestartButton", "yenidenbasla"},
        {"rateTitleText", "feedback"},
        {"rateInfoText", "rateinfo"},
        {"rateStartButton", "ratebasla"},
        {"rateLaterButton", "ratelater"},
        {"rateLater2Button", "ratelater"},
        {"rateSoruText", "ratesoru"},
        {"rateBegendimButton", "ratebegendim"},
        {"rateGelistirilebilirButton", "rategelistirilebilir"},
        {"rateBegenmedimButton", "ratebegenmedim"},
        {"oylaButton", "oyla"},
        {"rateTamamButton", "ok"},
        {"tutorialOkButton", "ok"},
        {"languageButton", "language"},
        {"dailyPuzzlePlayButton", "play"},
        {"dailyWarningText", "dailyWarning"},
        {"dailyCollectCoinButton", "collect"},
        {"dailyCollectStarButton", "collect"},
        // The display options page of the settings panel
        {"displayOptionsButton", "displayOptions"},
        {"displayTitleText", "displayOptions"},
        {"reducedMotionText", "reducedMotion"},
        {"colourBlindText", "colourBlindPalette"},
        {"textSizeText", "textSize"},
        {"textSizeNormalButton", "textSizeNormal"},
        {"textSizeLargeButton", "textSizeLarge"},
        {"textSizeLargestButton", "textSizeLargest"},
    };
    for (const Entry& entry : ENTRIES)
        SetNamedCaption(entry.view, context.Text(entry.key));
    // The reward text is joined from two entries and shared by the retention and rating panels, so
    // both name the same reward.
    std::string reward = context.Text("ratecoin") + " " + context.Text("coins");
    SetNamedCaption("retentionWhatText", reward);
    SetNamedCaption("rateCoinText", reward);
}
