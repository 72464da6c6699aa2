#pragma once

#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "localization/Localizable.h"
#include "screens/GameContext.h"
#include "screens/SceneLoader.h"
#include "storage/LogoDb.h"

#include <memory>
#include <vector>

// Screen 0: opens the database, creates the user rows on the first run, settles the language
// (the device's, or the player's choice) and loads the game screen.
class SplashScreen {
public:
    explicit SplashScreen(GameContext& context);
    ~SplashScreen();
    SplashScreen(const SplashScreen&) = delete;
    SplashScreen& operator=(const SplashScreen&) = delete;

    void Start();
    Routine CreateDB();
    void LangSelectButtonClick(int buttonIndex);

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
};
