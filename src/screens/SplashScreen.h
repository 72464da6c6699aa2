#pragma once

#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "localization/Localizable.h"
#include "screens/GameContext.h"
#include "screens/SceneLoader.h"
#include "storage/DatabaseCheck.h"
#include "storage/LogoDb.h"

#include <memory>
#include <vector>

// Screen 0: checks and opens the database, creates the user rows on the first run, settles
// the language (the device's, or the player's choice) and loads the game screen. A database
// the game must not write to is shown to the player, who keeps it aside or quits.
class SplashScreen {
public:
    explicit SplashScreen(GameContext& context);
    ~SplashScreen();
    SplashScreen(const SplashScreen&) = delete;
    SplashScreen& operator=(const SplashScreen&) = delete;

    void Start();
    Routine CreateDB();
    // Whether the splash only passes on to the game screen, with nothing for the player to see
    // or press: its frames need not be drawn.
    bool HandsOver() const { return handsOver; }
    void LangSelectButtonClick(int buttonIndex);
    // The database panel's buttons: keep the file aside and start afresh (or try again to
    // create it), and quit; the back key quits too.
    void DatabaseKeepButtonClick();
    void DatabaseQuitButtonClick();

    GameContext& context;
    Lifetime lifetime;
    std::unique_ptr<LogoDb> db;
    Localizable lclz;
    SceneLoader mSceneLoader;
    int usercount = 0;
    int bizimdil = 0;
    View* languagePanel = nullptr;
    std::vector<View*> languageButtons;
    View* languageText = nullptr;
    View* katkiText = nullptr;
    View* databasePanel = nullptr;
    View* databaseTitleText = nullptr;
    View* databaseMessageText = nullptr;
    View* databaseFileText = nullptr;
    View* databaseInfoText = nullptr;
    View* databaseKeepButton = nullptr;
    View* databaseQuitButton = nullptr;

private:
    // Opens the database when the game may use it; otherwise shows why and returns false.
    bool OpenDatabase();
    void ContinueStart();
    void ShowDatabaseProblem(DatabaseState state, SaveProblem problem);
    Routine WatchBackKey();
    std::string PanelLanguage() const;
    std::filesystem::path DatabaseFile() const;

    // Whether the panel offers to keep a file aside (else to try creating one again).
    bool offersKeepAside = false;
    bool handsOver = false;
};
