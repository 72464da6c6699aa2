#include "content/GetLogo.h"
#include "engine/AudioChannel.h"
#include "engine/DebugLog.h"
#include "engine/Tweens.h"
#include "engine/ViewBinder.h"
#include "screens/Captions.h"
#include "screens/GamePage.h"

namespace {

bool HasDailyPuzzles(const std::string& language) {
    return language == "tr" || language == "ru" || language == "es";
}

} // namespace

void GamePage::Start() {
    TextResources resources(context.resources);
    // The dictionary is read on a worker thread and handed over when done: the home page
    // does not wait for it.
    dictionaryLoader.Start(resources, user_language);
    engine.AddFrameHandler(lifetime,
                           [this] { dictionaryLoader.TakeIfReady(WordListForSelectedLanguage); });
    if (auto levels = GetLogo(resources).LoadLogoList(user_language))
        LogoListForSelectedLanguage = std::move(*levels);
    if (HasDailyPuzzles(user_language)) {
        // The daily puzzles are an extra: without a usable list the main game still runs, and
        // the calendar finds no puzzle for today.
        try {
            if (auto daily = GetLogo(resources).LoadDailyPuzzleList(user_language))
                DailyPuzzleListForSelectedLanguage = std::move(*daily);
        } catch (const ResourceError& error) {
            DebugLog(std::string("daily puzzles unavailable: ") + error.what());
        }
    }
    SetTexts();
    // The returning player's gold offer is not built yet: the home page opens directly.
    LoadHomePage();
}

void GamePage::Update() {
    if ((!IsShown(tutorialPanel) || userlevelno == 1) && !IsShown(settingsPanel) &&
        !IsShown(shopPagePanel))
        ControlTouchInput();

    double now = engine.GameTime();
    elapsedTime = now - startTime;
    if (elapsedTime > 30 && stateback == 1) {
        startTime = now;
        View* nudged = hintsira ? searchLetterButton : shuffleButton;
        Tweens::ShakePosition(engine.tweens, *nudged, 1.0f, {{30, 0}, 15, 0, true});
        hintsira = !hintsira;
    }

    if (movebitti == 1) {
        movebitti = 0;
        tutorialWordButtonid.clear();
        startTime = now;
        if (!kalanKelimeler.empty()) {
            CheckEmptyColumn();
            CheckAtLeastOneWord();
            StartLevelRoutine(SaveLevel(), "SaveLevel");
        } else {
            LevelEnd();
        }
    }

    if (engine.input.backPressed) {
        if (stateback == 0 && !IsShown(settingsPanel) && !IsShown(shopPagePanel) &&
            !IsShown(levelsPanel))
            context.device.Quit();
        HandleBackPress();
    }
}

std::string GamePage::LevelTitle() const {
    return lclz.getString("level", user_language) + " " +
           std::to_string(db->getUserLevel(user_language));
}

void GamePage::HandleBackPress() {
    if (IsShown(settingsPanel) || IsShown(shopPagePanel) || IsShown(homePagePanel) ||
        IsShown(dailyPuzzlePanel)) {
        if (IsShown(dailyPuzzlePanel)) {
            Show(dailyPuzzlePanel, false);
            Show(shopButton, true);
            LoadHomePage();
            return;
        }
        if (IsShown(levelsPanel))
            Show(levelsPanel, false);
        Show(settingsPanel, false);
        Show(shopPagePanel, false);
        Show(languagePanel, false);
        Show(levelsPanel, false);
        Show(shopCoinPanel, true);
        Show(levelText, true);
        Show(shopButton, true);
        Show(settingsButton, true);
        shopButton->button->enabled = true;
        if (stateback == 1) {
            if (loadlevel == -2) {
                LocalDate today = Today();
                levelText->text->text = GetMonthName(today.month) + " " + std::to_string(today.day);
            } else {
                levelText->text->text = LevelTitle();
            }
            Show(backButton, !IsShown(successPanel));
        } else {
            Show(backButton, false);
            Show(levelsButton, true);
            levelText->text->text = LevelTitle();
        }
        return;
    }
    if (!IsShown(backButton))
        return;
    DestroyTiles();
    LoadHomePage();
}

void GamePage::BackButtonClick() {
    PlayEffect("buttonSound");
    HandleBackPress();
}

void GamePage::StartButtonClick() {
    startButton->button->enabled = false;
    PlayEffect("buttonSound");
    LoadGamePage(-1);
}

void GamePage::LoadHomePage() {
    stateback = 0;
    backgroundImage->image->sprite = "homepageBackground";
    Show(homePagePanel, true);
    Show(gamePagePanel, false);
    Show(shopPagePanel, false);
    Show(backButton, false);
    Show(dailyPuzzlePanel, false);
    Show(settingsButton, true);
    Show(levelsButton, true);
    Show(shopCoinPanel, true);
    startButton->button->enabled = true;
    dailyPuzzleButton->button->enabled = true;
    shopButton->button->enabled = true;
    levelText->text->text = LevelTitle();
    HideTutorial();
    if (user_music == 1) {
        audio(5).Stop();
        audio(0).Play();
    }
    Show(dailyPuzzleButton, HasDailyPuzzles(user_language) && db->getUserLevel(user_language) >= 7);
}

void GamePage::SetNamedCaption(const char* viewName, const std::string& text) {
    View* view = ViewBinder::FindAny(context.root, viewName);
    if (!view) {
        DebugLog(std::string("SetTexts: the scene has no view named '") + viewName + "'");
        return;
    }
    SetCaption(view, text);
}

void GamePage::SetTexts() {
    for (std::size_t i = 0; i < languageButtons.size() && i < LANGUAGE_NAME_KEYS.size(); ++i)
        SetCaption(languageButtons[i], lclz.getString(LANGUAGE_NAME_KEYS[i], user_language));
    levelText->text->text = LevelTitle();
    coinText->text->text = std::to_string(db->getUserCoin(user_language));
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
    };
    for (const Entry& entry : ENTRIES)
        SetNamedCaption(entry.view, lclz.getString(entry.key, user_language));
    std::string reward =
        lclz.getString("ratecoin", user_language) + " " + lclz.getString("coins", user_language);
    SetNamedCaption("retentionWhatText", reward);
    SetNamedCaption("rateCoinText", reward);
}
