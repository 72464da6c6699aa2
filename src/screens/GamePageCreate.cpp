#include "engine/AudioChannel.h"
#include "engine/DebugLog.h"
#include "engine/ViewBinder.h"
#include "screens/GamePage.h"

GamePage::GamePage(GameContext& context)
    : context(context), engine(context.engine), scene(context.scene), lclz(context.product),
      mSceneLoader(context.loadScreen), rng(context.device.ClockSeededGenerator()) {
    db = std::make_unique<LogoDb>(
        context.device.DataFolder(), [this] { return Today(); }, context.device.SystemLanguage());
    user_language = db->getUserLanguage();
    user_sound = db->getUserSound();
    user_music = db->getUserMusic();
    user_notification = db->getUserNotification();

    ViewBinder binder(context.root, scene.file);
    BindViews(binder);
    WireButtons(binder);
    for (int i = 0; i < static_cast<int>(languageButtons.size()); ++i)
        if (languageButtons[i]->button)
            languageButtons[i]->button->AddListener([this, i] { LangSelectButtonClick(i); });
    binder.Check();

    tuteskiyer = warningPanel->WorldPosition().y;
    if (shopPageBackgroundImage->image)
        shopPageBackgroundImage->image->sprite = "homepageBackground";

    AudioChannel& home = audio(0);
    home.SetClip(scene.Sound("homePageBackgroundSound"));
    home.SetLoop(true);
    home.SetVolume(0.3f);
    AudioChannel& game = audio(5);
    game.SetClip(scene.Sound("gamePageBackgroundSound"));
    game.SetLoop(true);
    game.SetVolume(0.3f);

    engine.AddFrameHandler(lifetime, [this] { Update(); });
}

GamePage::~GamePage() {
    engine.routines.StopAllOf(lifetime);
    lifetime.End();
}

LocalDate GamePage::Today() const {
    return LocalDateOf(context.device.LocalNow());
}

void GamePage::BindViews(ViewBinder& binder) {
    struct Field {
        View*& field;
        const char* name;
    };
    const Field fields[] = {
        {mainCanvas, "mainCanvas"},
        {backgroundImage, "backgroundImage"},
        {homePagePanel, "homePagePanel"},
        {gamePagePanel, "gamePagePanel"},
        {topBarPanel, "topBarPanel"},
        {levelText, "levelText"},
        {coinText, "coinText"},
        {userCoinImage, "userCoinImage"},
        {shopCoinPanel, "shopCoinPanel"},
        {backButton, "backButton"},
        {settingsButton, "settingsButton"},
        {levelsButton, "levelsButton"},
        {shopButton, "shopButton"},
        {startButton, "startButton"},
        {dailyPuzzleButton, "dailyPuzzleButton"},
        {dailyPuzzleNewText, "dailyPuzzleNewText"},
        {warningPanel, "warningPanel"},
        {warningText, "warningText"},
        {LettersPanel, "LettersPanel"},
        {hintPanel, "hintPanel"},
        {hintSubjectPanel, "hintSubjectPanel"},
        {subjectText, "subjectText"},
        {mainSubjectPanel, "mainSubjectPanel"},
        {mainSubjectPanelText, "mainSubjectPanelText"},
        {foundWordRow1Panel, "foundWordRow1Panel"},
        {foundWordRow2Panel, "foundWordRow2Panel"},
        {foundWordRow3Panel, "foundWordRow3Panel"},
        {wordFieldButton, "wordFieldButton"},
        {wordFieldText, "wordFieldText"},
        {searchLetterButton, "searchLetterButton"},
        {searchLetterFreePanel, "searchLetterFreePanel"},
        {searchLetterFreeNumberText, "searchLetterFreeNumberText"},
        {searchLetterCoinText, "searchLetterCoinText"},
        {searchLetterCoinImage, "searchLetterCoinImage"},
        {searchLetterBackImage, "searchLetterBackImage"},
        {shuffleButton, "shuffleButton"},
        {shuffleFreePanel, "shuffleFreePanel"},
        {shuffleFreeNumberText, "shuffleFreeNumberText"},
        {shuffleCoinText, "shuffleCoinText"},
        {shuffleCoinImage, "shuffleCoinImage"},
        {shuffleBackImage, "shuffleBackImage"},
        {hintBucketButton, "hintBucketButton"},
        {hintBucketCircularImage, "hintBucketCircularImage"},
        {hintBucketText, "hintBucketText"},
        {bucketPunchImage, "bucketPunchImage"},
        {harikaPanel, "harikaPanel"},
        {harikaBackImage, "harikaBackImage"},
        {harikaText, "harikaText"},
        {harikaParticleSystem, "harikaParticleSystem"},
        {gamePageWatchVideoButton, "gamePageWatchVideoButton"},
        {gamePageWatchVideoShine, "gamePageWatchVideoShine"},
        {gamePageWatchVideoCompleteCoinPanel, "gamePageWatchVideoCompleteCoinPanel"},
        {bucketUnderCoinImage, "bucketUnderCoinImage"},
        {kovaWordText, "kovaWordText"},
        {progressIcImage, "progressIcImage"},
        {kovaBucketCircularImage, "kovaBucketCircularImage"},
        {kovaBucketText, "kovaBucketText"},
        {wordColumn1Panel, "wordColumn1Panel"},
        {wordColumn2Panel, "wordColumn2Panel"},
        {wordColumn3Panel, "wordColumn3Panel"},
        {levelSuccessPanel, "levelSuccessPanel"},
        {levelProgressPanel, "levelProgressPanel"},
        {successProgressIcImage, "successProgressIcImage"},
        {successProgressWordText, "successProgressWordText"},
        {successProgressCoinAmountText, "successProgressCoinAmountText"},
        {successProgressRotateImage, "successProgressRotateImage"},
        {subjectSuccessText, "subjectSuccessText"},
        {completeCoinPanel, "completeCoinPanel"},
        {completeCoinText, "completeCoinText"},
        {completeCoinImage, "completeCoinImage"},
        {successBackgroundImage, "successBackgroundImage"},
        {congratsPanel, "congratsPanel"},
        {completeNextButton, "completeNextButton"},
        {completeRestartButton, "completeRestartButton"},
        {completeHomeButton, "completeHomeButton"},
        {watchVideoCoinText, "watchVideoCoinText"},
        {watchVideoButton, "watchVideoButton"},
        {anchorNextButtonPanel, "anchorNextButtonPanel"},
        {successSonPanel, "successSonPanel"},
        {successSonKupaImage, "successSonKupaImage"},
        {successSonInfoText, "successSonInfoText"},
        {kovaPanel, "kovaPanel"},
        {successPanel, "successPanel"},
        {settingsPanel, "settingsPanel"},
        {languagePanel, "languagePanel"},
        {shopPagePanel, "shopPagePanel"},
        {shopPageBackgroundImage, "shopPageBackgroundImage"},
        {levelsPanel, "levelsPanel"},
        {dailyPuzzlePanel, "dailyPuzzlePanel"},
        {tutorialPanel, "tutorialPanel"},
        {giftPanel, "giftPanel"},
        {giftAfterClickPanel, "giftAfterClickPanel"},
        {retentionGoldPanel, "retentionGoldPanel"},
        {rateUsPanel, "rateUsPanel"},
        {whatsappSharePanel, "whatsappSharePanel"},
        {watchVideoPanel, "watchVideoPanel"},
        {watchVideoPopupPanel, "watchVideoPopupPanel"},
    };
    for (const Field& f : fields)
        binder.Bind(f.field, f.name);
    languageButtons.clear();
    for (int i = 0; i < 9; ++i)
        if (View* button = binder.Find("languageButton" + std::to_string(i)))
            languageButtons.push_back(button);
}

void GamePage::Wire(ViewBinder& binder, const char* buttonName, std::function<void()> action,
                    bool adFirst) {
    View* view = binder.Find(buttonName);
    if (!view)
        return;
    if (!view->button)
        view->button.emplace();
    // The interstitial that precedes these actions comes from the ad service; without one the
    // action runs at once.
    (void)adFirst;
    view->button->AddListener(std::move(action));
}

void GamePage::WireButtons(ViewBinder& binder) {
    auto Wire = [&](const char* name, std::function<void()> action, bool adFirst) {
        this->Wire(binder, name, std::move(action), adFirst);
    };
    Wire(
        "startButton", [this] { StartButtonClick(); }, true);
    Wire(
        "dailyPuzzleButton", [this] { DailyPuzzleButtonClick(); }, true);
    Wire(
        "settingsButton", [this] { SettingsButtonClick(); }, true);
    Wire(
        "levelsButton", [this] { LevelsButtonClick(); }, true);
    Wire(
        "hintBucketButton", [this] { HintBucketButtonClick(); }, true);
    Wire(
        "kovaCloseButton", [this] { CloseKova(); }, true);
    Wire(
        "kovaBucketButton", [this] { CloseKova(); }, true);
    Wire(
        "shuffleButton", [this] { ShuffleButtonClick(); }, false);
    Wire(
        "searchLetterButton", [this] { SearchLetterButtonClick(); }, false);
    Wire(
        "completeNextButton", [this] { completeNextButtonClick(); }, true);
    Wire(
        "completeRestartButton", [this] { completeRestartButtonClick(); }, true);
    Wire(
        "completeHomeButton", [this] { completeHomeButtonClick(); }, true);
    Wire(
        "shopButton", [this] { ShopButtonClick(); }, true);
    Wire(
        "giftCollectButton", [this] { GiftCollectButtonClick(); }, true);
    Wire(
        "gift1Button", [this] { GiftSelected(1); }, false);
    Wire(
        "gift2Button", [this] { GiftSelected(2); }, false);
    Wire(
        "gift3Button", [this] { GiftSelected(3); }, false);
    Wire(
        "watchVideoButton", [this] { WatchVideo(1); }, false);
    Wire(
        "shopPagewatchVideoButton", [this] { WatchVideo(2); }, false);
    Wire(
        "gamePageWatchVideoButton", [this] { WatchVideo(3); }, false);
    Wire(
        "musicButton", [this] { MusicButtonClick(); }, false);
    Wire(
        "soundButton", [this] { SoundButtonClick(); }, false);
    Wire(
        "notificationButton", [this] { NotificationButtonClick(); }, false);
    Wire(
        "closeSetButton", [this] { CloseSettings(); }, true);
    Wire(
        "closeLangButton", [this] { CloseLanguage(); }, true);
    Wire(
        "backButton", [this] { BackButtonClick(); }, true);
    Wire(
        "languageButton", [this] { LanguageButtonClick(); }, true);
    Wire(
        "centerButton", [this] { CenterButtonClick(); }, true);
    Wire(
        "whatsappShareButton", [] {}, false);
    Wire(
        "whatsappShareIconButton", [] {}, false);
    for (const char* name : {"whatsappShareNextButton", "whatsappShareCancelButton",
                             "rateLaterButton", "rateTamamButton", "rateLater2Button"})
        Wire(
            name, [this] { LoadGamePage(-1); }, false);
    Wire(
        "watchVideoCloseButton", [this] { HandleBackPress(); }, false);
    Wire(
        "rateStartButton", [this] { RateStartButtonClick(); }, false);
    Wire(
        "rateBegendimButton", [this] { RateBegendimButtonClick(); }, false);
    Wire(
        "rateGelistirilebilirButton", [this] { RateBegendimButtonClick(); }, false);
    Wire(
        "rateBegenmedimButton", [this] { RateBegenmedimButtonClick(); }, false);
    Wire(
        "oylaButton", [this] { OylaButtonClick(); }, false);
    Wire(
        "tutorialOkButton", [this] { TutorialOkButtonClick(); }, false);
    Wire(
        "retentionCollectButton", [this] { RetentionCollectButtonClick(); }, false);
    Wire(
        "dailyPuzzlePlayButton", [this] { DailyPlayButtonClick(); }, false);
    Wire(
        "dailyLevelPlayButton", [this] { StartButtonClick(); }, false);
    Wire(
        "dailyCollectCoinButton", [this] { DailyCollectCoinButtonClick(); }, false);
    Wire(
        "dailyCollectStarButton", [this] { DailyCollectStarButtonClick(); }, false);
}

AudioChannel& GamePage::audio(int channel) {
    return engine.audio.Channel(channel);
}

void GamePage::PlayEffect(const std::string& soundKey) {
    if (user_sound == 1)
        audio(1).PlayOneShot(scene.Sound(soundKey));
}

int GamePage::AdmobHeight() const {
    auto it = scene.values.find("admob_yukseklik");
    return it == scene.values.end() ? 0 : static_cast<int>(it->second);
}

bool GamePage::IsShown(const View* view) const {
    return view && view->ActiveSelf();
}

void GamePage::Show(View* view, bool shown) {
    if (view)
        view->SetActive(shown);
}

LetterClass* GamePage::TileInCell(int cell) {
    if (cell < 0 || cell >= static_cast<int>(holdrealid.size()) || holdrealid[cell] < 0)
        return nullptr;
    return LetterButton[holdrealid[cell]].get();
}

LetterClass* GamePage::TileOfView(const View* view) {
    for (auto& tile : LetterButton)
        if (tile->view == view)
            return tile.get();
    return nullptr;
}
