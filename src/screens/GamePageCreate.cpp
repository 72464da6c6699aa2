/*
 * Builds the game page and connects its parts. The constructor binds views and wires buttons while
 * the binder is alive, lets the binder check the scene, then installs the hooks through which
 * controllers reach one another, and registers Update as the frame handler last. A click enters
 * through a listener that may request an interstitial, then goes to a controller or to a page
 * method. The destructor ends the lifetime that the frame handler was registered under.
 */
#include "engine/AudioChannel.h"
#include "engine/DebugLog.h"
#include "engine/ViewBinder.h"
#include "platform/PelicanManager.h"
#include "screens/GamePage.h"

// Delegates so that one temporary binder serves the page and the controllers. The temporary lives
// until the delegated constructor returns, so nothing built there may keep a reference to it.
GamePage::GamePage(GameContext& host) : GamePage(host, ViewBinder(host.root, host.scene.file)) {}

// Members are built in the order GamePage.h declares them, whatever the order here, and each
// controller takes references to ones built earlier: settings needs tutorial, so tutorial must
// stay declared before it. The controllers given *this receive a page still under construction and
// must not call it from their constructors.
GamePage::GamePage(GameContext& host, ViewBinder&& binder)
    : context(host), header(context, binder), boardPlay(context, header, *this, binder),
      hints(context, header, boardPlay, binder),
      completion(context, header, boardPlay, *this, binder),
      levelMap(context, header, boardPlay, *this, binder),
      calendar(context, header, boardPlay, *this, binder), tutorial(context, boardPlay, binder),
      settings(context, header, boardPlay, *this, tutorial, binder),
      rewards(context, header, boardPlay, *this, binder), resourceProblem(context, binder) {
    binder.Bind(mainCanvas, "mainCanvas")
        .Bind(homePagePanel, "homePagePanel")
        .Bind(gamePagePanel, "gamePagePanel")
        .Bind(startButton, "startButton");
    WireButtons(binder);
    // Check comes after the last lookup through the binder and before the bound header and shop
    // views are dereferenced below. A view requested after it would go unchecked.
    binder.Check();
    ConnectControllers();

    // The scene places the warning bar at its resting height. It is read here, before any tween
    // can move the bar, because showWarning slides it back to this value.
    header.tuteskiyer = header.warningPanel->WorldPosition().y;
    if (rewards.shopPageBackgroundImage->image)
        rewards.shopPageBackgroundImage->image->sprite = "homepageBackground";

    // Channel 0 carries the home page music and channel 5 the game page music. Clip, loop and
    // volume are set here without starting playback; LoadHomePage stops 5 and plays 0.
    AudioChannel& home = context.audio(0);
    home.SetClip(context.scene.Sound("homePageBackgroundSound"));
    home.SetLoop(true);
    home.SetVolume(0.3f);
    AudioChannel& game = context.audio(5);
    game.SetClip(context.scene.Sound("gamePageBackgroundSound"));
    game.SetLoop(true);
    game.SetVolume(0.3f);

    // Registered last because a constructor that throws never runs ~GamePage. Were Check to throw
    // after this line, the engine could be left with a handler whose captured page no longer
    // exists.
    context.engine.AddFrameHandler(context.lifetime, [this] { Update(); });
}

namespace {

// The interstitial that comes before some actions; the ad service decides whether one shows.
void RequestInterstitial() {
    // With no manager instance the request does nothing, and the caller's action still follows.
    if (PelicanManager::Instance)
        PelicanManager::Instance->ShowNative(NativeType::Inter, 7);
}

} // namespace

// This body runs before the members are destroyed, so routines and frame handlers that refer to
// the page or its controllers are ended while those objects still exist.
GamePage::~GamePage() {
    context.engine.routines.StopAllOf(context.lifetime);
    context.lifetime.End();
}

void GamePage::ConnectControllers() {
    // The order decides who gets the back key: HandleBackPress stops at the first controller that
    // handles it. The damaged-file panel covers the window and comes first, the board comes last.
    // A new controller has to be added here, or it misses the back key, the board blocking and the
    // page-change calls.
    controllers = {&resourceProblem, &settings, &tutorial,   &rewards,  &calendar,
                   &levelMap,        &hints,    &completion, &boardPlay};
    // The lambda copies the pointer, not the loop variable, and asks BlocksBoard when it is
    // called, so a panel opened later counts too.
    for (ScreenController* controller : controllers)
        boardPlay.AddBoardBlocker([controller] { return controller->BlocksBoard(); });

    // The board is built before hints, completion, tutorial and rewards and holds no reference to
    // them. These hooks are how its events reach them.
    BoardHooks& board = boardPlay.hooks;
    board.levelOpened = [this](int level) { rewards.OnLevelOpened(level); };
    // One reset fans out to four controllers, so state that belongs to a single level has to be
    // cleared in one of these methods.
    board.levelReset = [this] {
        completion.ResetForLevel();
        hints.ResetForLevel();
        rewards.ResetGifts();
        tutorial.ResetForLevel();
    };
    board.levelPrepared = [this] { hints.PrepareLevel(); };
    board.layout = [this](float bottom) {
        hints.Layout(bottom);
        completion.Layout(bottom);
    };
    board.tilesPlaced = [this] { hints.EnableShuffle(); };
    board.boardBuilt = [this] { tutorial.OnBoardBuilt(); };
    board.firstWordOfLevel1 = [this] { tutorial.HideTutorial(); };
    board.boardSettled = [this] {
        tutorial.OnBoardSettled();
        hints.RestartIdle();
    };
    board.searchInvalidated = [this](bool unmark) { hints.ForgetSearch(unmark); };
    board.extraWord = [this](const std::vector<LetterFlight>& letters) {
        hints.OnExtraWord(letters);
    };
    board.levelCleared = [this] { completion.LevelEnd(); };
    board.listFinished = [this] {
        boardPlay.StartLevelRoutine(completion.DialogSuccessSon(), "DialogSuccessSon");
    };

    // Hints is built before rewards, so it opens the shop through this hook.
    hints.openShop = [this] { rewards.ShopButtonClick(); };
    // The tiles on the board take the palette at once.
    settings.displayChanged = [this] { boardPlay.ApplyPalette(); };

    // Completion likewise reaches the later-built controllers through hooks. bucketPayout is the
    // one here that hands a value back, taken from hints; the others are notifications.
    CompletionHooks& end = completion.hooks;
    end.bucketPayout = [this] { return hints.BucketPayout(); };
    end.levelEnded = [this] {
        tutorial.OnLevelEnded();
        RequestInterstitial();
    };
    end.dialogShown = [this] { hints.HideHintPanel(); };
    end.showGift = [this] { rewards.showGift(); };
    end.dailySolved = [this] { rewards.showAdmobInterstitial(); };
    end.offerVideo = [this](int coins) { rewards.SetVideoReward(coins); };

    // Rewards is built after the tutorial, calendar and completion but is not given them, so it
    // calls them through these hooks. backAction makes its close request take the same path as the
    // back key.
    RewardHooks& bonus = rewards.hooks;
    bonus.hideTutorial = [this] { tutorial.HideTutorial(); };
    bonus.dailyCompletion = [this] { calendar.OnDailySolved(); };
    bonus.completionShown = [this] { return completion.DialogShown(); };
    bonus.backAction = [this] { HandleBackPress(); };

    // Update runs these in this order, so CheckSettled comes after the frame's input has been
    // handled. stateback is read anew each frame, which tells IdleNudge whether the game page is
    // the current one.
    frameHooks = {
        [this] { boardPlay.HandleInput(); },
        [this] { tutorial.DriveHand(); },
        [this] { hints.IdleNudge(stateback == 1); },
        [this] { boardPlay.CheckSettled(); },
    };
}

// Connects one named button. A name the binder cannot find is left unwired here.
void GamePage::Wire(ViewBinder& binder, const char* buttonName, std::function<void()> action,
                    bool adFirst) {
    View* view = binder.Find(buttonName);
    if (!view)
        return;
    // A view without a button component gets one, so a plain image or text view named in the table
    // becomes clickable.
    if (!view->button)
        view->button.emplace();
    // The action follows as soon as the request returns, whether or not an ad appeared, so a click
    // is not lost when there is none.
    if (adFirst)
        view->button->AddListener([action = std::move(action)] {
            RequestInterstitial();
            action();
        });
    else
        view->button->AddListener(std::move(action));
}

void GamePage::WireButtons(ViewBinder& binder) {
    struct Entry {
        const char* button;
        std::function<void()> action;
        bool adFirst; // an interstitial may come before the action
    };
    // The flag belongs to the button and not to the action: startButton and dailyLevelPlayButton
    // both run StartButtonClick, but the first alone requests an interstitial. Rows calling
    // LoadGamePage(-1) continue with the player's own current level.
    const Entry table[] = {
        // The pages and the header
        {"startButton", [this] { StartButtonClick(); }, true},
        {"backButton", [this] { BackButtonClick(); }, true},
        {"resourceQuitButton", [this] { resourceProblem.QuitButtonClick(); }, false},
        // Hints and the word bucket
        {"shuffleButton", [this] { hints.ShuffleButtonClick(); }, false},
        {"searchLetterButton", [this] { hints.SearchLetterButtonClick(); }, false},
        {"hintBucketButton", [this] { hints.HintBucketButtonClick(); }, true},
        {"kovaCloseButton", [this] { hints.CloseKova(); }, true},
        {"kovaBucketButton", [this] { hints.CloseKova(); }, true},
        // Level completion
        {"completeNextButton", [this] { completion.completeNextButtonClick(); }, true},
        {"completeRestartButton", [this] { completion.completeRestartButtonClick(); }, true},
        {"completeHomeButton", [this] { completion.completeHomeButtonClick(); }, true},
        // Level map and daily calendar
        {"levelsButton", [this] { levelMap.LevelsButtonClick(); }, true},
        {"centerButton", [this] { levelMap.CenterButtonClick(); }, true},
        {"dailyPuzzleButton", [this] { calendar.DailyPuzzleButtonClick(); }, true},
        {"dailyPuzzlePlayButton", [this] { calendar.DailyPlayButtonClick(); }, false},
        {"dailyLevelPlayButton", [this] { StartButtonClick(); }, false},
        {"dailyCollectCoinButton", [this] { calendar.DailyCollectCoinButtonClick(); }, false},
        {"dailyCollectStarButton", [this] { calendar.DailyCollectStarButtonClick(); }, false},
        // Tutorial, settings and language
        {"settingsButton", [this] { settings.SettingsButtonClick(); }, true},
        {"musicButton", [this] { settings.MusicButtonClick(); }, false},
        {"soundButton", [this] { settings.SoundButtonClick(); }, false},
        {"notificationButton", [this] { settings.NotificationButtonClick(); }, false},
        {"closeSetButton", [this] { settings.CloseSettings(); }, true},
        {"closeLangButton", [this] { settings.CloseLanguage(); }, true},
        {"languageButton", [this] { settings.LanguageButtonClick(); }, true},
        {"tutorialOkButton", [this] { tutorial.TutorialOkButtonClick(); }, false},
        // The display options page of the settings panel
        {"displayOptionsButton", [this] { settings.DisplayOptionsButtonClick(); }, false},
        {"displayBackButton", [this] { settings.CloseDisplayOptions(); }, false},
        {"reducedMotionButton", [this] { settings.ReducedMotionButtonClick(); }, false},
        {"colourBlindButton", [this] { settings.ColourBlindButtonClick(); }, false},
        {"textSizeNormalButton", [this] { settings.TextSizeButtonClick(0); }, false},
        {"textSizeLargeButton", [this] { settings.TextSizeButtonClick(1); }, false},
        {"textSizeLargestButton", [this] { settings.TextSizeButtonClick(2); }, false},
        // Bonus rewards, the shop and the videos
        {"shopButton", [this] { rewards.ShopButtonClick(); }, true},
        {"giftCollectButton", [this] { rewards.GiftCollectButtonClick(); }, true},
        {"gift1Button", [this] { rewards.GiftSelected(1); }, false},
        {"gift2Button", [this] { rewards.GiftSelected(2); }, false},
        {"gift3Button", [this] { rewards.GiftSelected(3); }, false},
        {"watchVideoButton", [this] { rewards.WatchVideo(1); }, false},
        {"shopPagewatchVideoButton", [this] { rewards.WatchVideo(2); }, false},
        {"gamePageWatchVideoButton", [this] { rewards.WatchVideo(3); }, false},
        {"watchVideoCloseButton", [this] { HandleBackPress(); }, false},
        {"whatsappShareButton", [] {}, false},
        {"whatsappShareIconButton", [] {}, false},
        {"whatsappShareNextButton", [this] { LoadGamePage(-1); }, false},
        {"whatsappShareCancelButton", [this] { LoadGamePage(-1); }, false},
        {"rateLaterButton", [this] { LoadGamePage(-1); }, false},
        {"rateTamamButton", [this] { LoadGamePage(-1); }, false},
        {"rateLater2Button", [this] { LoadGamePage(-1); }, false},
        {"rateStartButton", [this] { rewards.RateStartButtonClick(); }, false},
        {"rateBegendimButton", [this] { rewards.RateBegendimButtonClick(); }, false},
        {"rateGelistirilebilirButton", [this] { rewards.RateBegendimButtonClick(); }, false},
        {"rateBegenmedimButton", [this] { rewards.RateBegenmedimButtonClick(); }, false},
        {"oylaButton", [this] { rewards.OylaButtonClick(); }, false},
        {"retentionCollectButton", [this] { rewards.RetentionCollectButtonClick(); }, false},
    };
    // The table is const and local, so each action is copied into its listener and outlives this
    // function.
    for (const Entry& entry : table)
        Wire(binder, entry.button, entry.action, entry.adFirst);
    // Language buttons come from settings as a list instead of by name. The index i is captured by
    // value and identifies the language, so the list must keep the order of LANGUAGE_NAME_KEYS,
    // which SetTexts uses to caption the same buttons. A view without a button component is
    // skipped.
    const std::vector<View*>& languageButtons = settings.languageButtons;
    for (int i = 0; i < static_cast<int>(languageButtons.size()); ++i)
        if (languageButtons[i]->button)
            languageButtons[i]->button->AddListener(
                [this, i] { settings.LangSelectButtonClick(i); });
}
