#pragma once

#include "board/LetterClass.h"
#include "content/DictionaryLoader.h"
#include "content/GenerateLetterMatrix.h"
#include "content/Logo.h"
#include "content/WordSet.h"
#include "engine/Ease.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "localization/Localizable.h"
#include "screens/GameContext.h"
#include "screens/SceneLoader.h"
#include "storage/LogoDb.h"

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

class AudioChannel;
class ViewBinder;
class View;

// The game screen: the home page, the game page with its board, and the panels over them.
// One object per load of the screen; its methods live in the files of their subsystems
// (src/board/ for board play, src/screens/ for the screen flow).
class GamePage {
public:
    // Creation: opens the database, reads the settings, binds the views, wires the buttons.
    // Throws SceneError naming the scene file and any view it lacks.
    explicit GamePage(GameContext& context);
    ~GamePage();
    GamePage(const GamePage&) = delete;
    GamePage& operator=(const GamePage&) = delete;

    // ---- Screen flow (src/screens/GamePageFlow.cpp) ----
    // Start: the dictionary, the level and daily lists, the texts, then the home page.
    void Start();
    // The per-frame handler: board input, idle nudge, settled board, back key.
    void Update();
    void HandleBackPress();
    void BackButtonClick();
    void StartButtonClick();
    void LoadHomePage();
    void SetTexts();
    std::string LevelTitle() const;

    // ---- Level lifecycle (src/board/LevelSetup.cpp) ----
    void LoadGamePage(int levelno);
    Routine ResetGamePage();
    Routine PreparePage();
    Routine GetGrid(float time);
    Routine AddWordFoundWordPanel(std::string word);
    void DisableAll();
    // A hint button's badge: the free uses left, or the price once none is left.
    void ShowHintBadge(View* freePanel, View* numberText, std::array<View*, 3> priceParts,
                       int freeCount);
    // Destroys the board's tiles that still exist.
    void DestroyTiles();
    void LayoutBoard();

    // ---- Level save (src/board/LevelSave.cpp) ----
    Routine SaveLevel();
    std::string BoardText() const;

    // ---- Swipe selection (src/board/SwipeInput.cpp) ----
    void ControlTouchInput();
    void SelectLetters(int artismiktari, int selectedbuttoncount, std::array<int, 2> sinirlar);
    void PlayNoteSound(int checbuttonidcount);

    // ---- Word check (src/board/WordCheck.cpp) ----
    void JudgeWord();
    void FoundWord(const std::string& word);
    void CorrectAll(const std::string& state);
    void IncorrectAll();
    Routine showWarning(std::string warning);
    // Starts showWarning; it outlives the level it was shown in.
    void ShowWarning(const std::string& warning);
    void ShowPraise(int wordsLeft);

    // ---- Board settling and shuffle (src/board/BoardSettling.cpp) ----
    bool RemoveFoundWord(int height, int width);
    void CheckEmptyColumn();
    void CheckAtLeastOneWord();
    void ShuffleMatrix();
    template <typename T> static void Shuffle(std::vector<T>& list, std::mt19937& rng);
    void ShuffleButtonClick();
    std::vector<std::vector<std::string>> CurrentLetterGrid() const;

    // ---- Handlers of screens still to come (src/screens/PendingHandlers.cpp) ----
    void Pending(const char* handler);
    void DailyPuzzleButtonClick();
    void SettingsButtonClick();
    void LevelsButtonClick();
    void ShopButtonClick();
    void GiftCollectButtonClick();
    void GiftSelected(int gift);
    void WatchVideo(int videopage);
    void MusicButtonClick();
    void SoundButtonClick();
    void NotificationButtonClick();
    void CloseSettings();
    void CloseLanguage();
    void LanguageButtonClick();
    void CenterButtonClick();
    void RateStartButtonClick();
    void RateBegendimButtonClick();
    void RateBegenmedimButtonClick();
    void OylaButtonClick();
    void TutorialOkButtonClick();
    void RetentionCollectButtonClick();
    void DailyPlayButtonClick();
    void DailyCollectCoinButtonClick();
    void DailyCollectStarButtonClick();
    void LangSelectButtonClick(int buttonIndex);
    void HideTutorial();
    void CheckTutorial();
    void showGift();
    void showAdmobInterstitial();

    // ---- Level completion (src/screens/LevelCompletion.cpp) ----
    void LevelEnd();
    Routine DialogSuccess();
    Routine DialogSuccessSon();
    void completeNextButtonClick();
    void completeRestartButtonClick();
    void completeHomeButtonClick();
    void LeaveCompletion();

    // ---- Letter search (src/board/LetterSearch.cpp) ----
    void SearchLetterButtonClick();
    void SearchLetterButtonUcretAl();

    // ---- Word bucket (src/board/WordBucket.cpp) ----
    int BucketCount();
    void ShowBucket(int count);
    void CountExtraWord();
    void PayBucket();
    void HintBucketButtonClick();
    void CloseKova();
    void controlbucket();

    // ---- Coin flight (src/board/CollectCoins.cpp) ----
    void CollectCoinSound(float parameter1, float parameter2);

    std::string GetMonthName(int month);
    std::string getCityImage(int level);

    // ---- Helpers shared by the subsystems ----
    // Starts a routine that belongs to the level being played: opening another level stops it.
    void StartLevelRoutine(Routine routine, const char* name);
    AudioChannel& audio(int channel);
    void PlayEffect(const std::string& soundKey);
    LetterClass* TileInCell(int cell);
    LetterClass* TileOfView(const View* view);
    int AdmobHeight() const;
    bool IsShown(const View* view) const;
    void Show(View* view, bool shown);

    // ---- Context and services ----
    GameContext& context;
    Engine& engine;
    const Scene& scene;
    Lifetime lifetime;
    std::unique_ptr<LogoDb> db;
    Localizable lclz;
    SceneLoader mSceneLoader;

    // ---- Settings and screen state ----
    std::string user_language;
    int user_sound = 1;
    int user_music = 1;
    int user_notification = 1;
    int stateback = 0;
    int loadlevel = -1;
    int userlevelno = 1;
    double startTime = 0;
    double elapsedTime = 0;
    double araReklamStartTime = 0;
    bool hintsira = true;
    int movebitti = 0;
    int levelbitti = 0;
    int tamamlatankelimesayisi = 0;
    float tuteskiyer = 0;
    Ease animationEase = Ease::InSine;
    const std::array<int, 4> gift_array{3, 7, 13, 19};
    const std::array<int, 4> watchvideo_array{4, 9, 14, 17};
    int coinwillearn = 0;

    // ---- Content ----
    std::vector<Logo> LogoListForSelectedLanguage;
    std::vector<Logo> DailyPuzzleListForSelectedLanguage;
    WordSet WordListForSelectedLanguage;
    DictionaryLoader dictionaryLoader;

    // ---- Board state ----
    std::vector<std::string> o_lettersToType;
    std::vector<std::unique_ptr<LetterClass>> LetterButton;
    std::vector<int> holdrealid;
    std::vector<float> letterstransformx;
    std::vector<float> letterstransformy;
    std::vector<View*> WordPanel;
    std::vector<std::string> bulunan_kelimelerList;
    std::string s_enteredWord;
    std::mt19937 rng;
    Logo templogo;
    std::vector<std::string> kelimeler;
    std::vector<std::string> kalanKelimeler;
    std::vector<int> checkButtonid;
    std::vector<int> buldumkelimebuttonid;
    int buldumkelimebuttonidindex = 0;
    int constrow = 0;
    int constcolumn = 0;
    int ilksefer = 0;
    int foundpanelwordcount = 0;
    float buttonwidth = -1;
    bool IsSwipeTyping = false;
    int freesearchcount = 0;
    int freeshufflecount = 0;
    int previouslettersid = -1;
    bool tutorialcontrol = false;
    bool playhandbitti = true;
    std::vector<int> tutorialWordButtonid;
    std::unique_ptr<GenerateLetterMatrix> gLM;
    std::vector<RoutineId> levelRoutines;
    int bucketcount = 0;
    std::vector<View*> AlternativePanel;

    // ---- Views: pages and header ----
    View* mainCanvas = nullptr;
    View* backgroundImage = nullptr;
    View* homePagePanel = nullptr;
    View* gamePagePanel = nullptr;
    View* topBarPanel = nullptr;
    View* levelText = nullptr;
    View* coinText = nullptr;
    View* userCoinImage = nullptr;
    View* shopCoinPanel = nullptr;
    View* backButton = nullptr;
    View* settingsButton = nullptr;
    View* levelsButton = nullptr;
    View* shopButton = nullptr;
    View* startButton = nullptr;
    View* dailyPuzzleButton = nullptr;
    View* dailyPuzzleNewText = nullptr;
    View* warningPanel = nullptr;
    View* warningText = nullptr;

    // ---- Views: the game page ----
    View* LettersPanel = nullptr;
    View* hintPanel = nullptr;
    View* hintSubjectPanel = nullptr;
    View* subjectText = nullptr;
    View* mainSubjectPanel = nullptr;
    View* mainSubjectPanelText = nullptr;
    View* foundWordRow1Panel = nullptr;
    View* foundWordRow2Panel = nullptr;
    View* foundWordRow3Panel = nullptr;
    View* wordFieldButton = nullptr;
    View* wordFieldText = nullptr;
    View* searchLetterButton = nullptr;
    View* searchLetterFreePanel = nullptr;
    View* searchLetterFreeNumberText = nullptr;
    View* searchLetterCoinText = nullptr;
    View* searchLetterCoinImage = nullptr;
    View* searchLetterBackImage = nullptr;
    View* shuffleButton = nullptr;
    View* shuffleFreePanel = nullptr;
    View* shuffleFreeNumberText = nullptr;
    View* shuffleCoinText = nullptr;
    View* shuffleCoinImage = nullptr;
    View* shuffleBackImage = nullptr;
    View* hintBucketButton = nullptr;
    View* hintBucketCircularImage = nullptr;
    View* hintBucketText = nullptr;
    View* bucketPunchImage = nullptr;
    View* harikaPanel = nullptr;
    View* harikaBackImage = nullptr;
    View* harikaText = nullptr;
    View* harikaParticleSystem = nullptr;
    View* gamePageWatchVideoButton = nullptr;
    View* gamePageWatchVideoShine = nullptr;
    View* gamePageWatchVideoCompleteCoinPanel = nullptr;
    View* bucketUnderCoinImage = nullptr;

    // ---- Views: the bucket panel ----
    View* kovaWordText = nullptr;
    View* progressIcImage = nullptr;
    View* kovaBucketCircularImage = nullptr;
    View* kovaBucketText = nullptr;
    View* wordColumn1Panel = nullptr;
    View* wordColumn2Panel = nullptr;
    View* wordColumn3Panel = nullptr;

    // ---- Views: the completion dialogs ----
    View* levelSuccessPanel = nullptr;
    View* levelProgressPanel = nullptr;
    View* successProgressIcImage = nullptr;
    View* successProgressWordText = nullptr;
    View* successProgressCoinAmountText = nullptr;
    View* successProgressRotateImage = nullptr;
    View* subjectSuccessText = nullptr;
    View* completeCoinPanel = nullptr;
    View* completeCoinText = nullptr;
    View* completeCoinImage = nullptr;
    View* successBackgroundImage = nullptr;
    View* congratsPanel = nullptr;
    View* completeNextButton = nullptr;
    View* completeRestartButton = nullptr;
    View* completeHomeButton = nullptr;
    View* watchVideoCoinText = nullptr;
    View* watchVideoButton = nullptr;
    View* anchorNextButtonPanel = nullptr;
    View* successSonPanel = nullptr;
    View* successSonKupaImage = nullptr;
    View* successSonInfoText = nullptr;

    // ---- Views: panels over the pages ----
    View* kovaPanel = nullptr;
    View* successPanel = nullptr;
    View* settingsPanel = nullptr;
    View* languagePanel = nullptr;
    View* shopPagePanel = nullptr;
    View* shopPageBackgroundImage = nullptr;
    View* levelsPanel = nullptr;
    View* dailyPuzzlePanel = nullptr;
    View* tutorialPanel = nullptr;
    View* giftPanel = nullptr;
    View* giftAfterClickPanel = nullptr;
    View* retentionGoldPanel = nullptr;
    View* rateUsPanel = nullptr;
    View* whatsappSharePanel = nullptr;
    View* watchVideoPanel = nullptr;
    View* watchVideoPopupPanel = nullptr;
    std::vector<View*> languageButtons;

    LocalDate Today() const;

private:
    void BindViews(ViewBinder& binder);
    void WireButtons(ViewBinder& binder);
    void Wire(ViewBinder& binder, const char* buttonName, std::function<void()> action,
              bool adFirst);
    // The caption of the scene view of this name; a missing view is logged.
    void SetNamedCaption(const char* viewName, const std::string& text);
};

template <typename T> void GamePage::Shuffle(std::vector<T>& list, std::mt19937& rng) {
    std::size_t n = list.size();
    while (n > 1) {
        std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
        n -= 1;
        std::swap(list[k], list[n]);
    }
}
