#pragma once

#include "screens/ControllerContext.h"
#include "screens/DamagedResourcePanel.h"
#include "screens/GameContext.h"
#include "screens/HeaderBar.h"
#include "screens/ScreenNavigator.h"
#include "screens/boardplay/BoardPlay.h"
#include "screens/calendar/DailyCalendar.h"
#include "screens/completion/LevelCompletion.h"
#include "screens/hints/Hints.h"
#include "screens/map/LevelMap.h"
#include "screens/rewards/BonusRewards.h"
#include "screens/settings/Settings.h"
#include "screens/tutorial/Tutorial.h"

#include <functional>
#include <string>
#include <vector>

class View;
class ViewBinder;

// The game screen: the header bar, the switch between the home page and the game page, the
// per-frame handler, the back key and the table wiring every button to its handler. Each
// subsystem is a controller of its own; GamePage composes them and connects their hooks.
class GamePage : public ScreenNavigator {
public:
    // Creation: opens the database, reads the settings, binds the views, wires the buttons.
    // Throws SceneError naming the scene file and any view it lacks.
    explicit GamePage(GameContext& context);
    ~GamePage() override;
    GamePage(const GamePage&) = delete;
    GamePage& operator=(const GamePage&) = delete;

    // Start: the dictionary, the level and daily lists, the texts, then the home page.
    void Start();
    // The per-frame handler: the frame hooks in order, then the back key.
    void Update();
    void HandleBackPress();
    void BackButtonClick();
    void StartButtonClick();
    void SetTexts();

    // ScreenNavigator
    void LoadGamePage(int levelno) override;
    void LoadHomePage() override;
    void RestoreHeader() override;

    // 0 on the home page, 1 on the game page.
    int PageState() const { return stateback; }

    ControllerContext& Context() { return context; }
    HeaderBar& Header() { return header; }
    BoardPlay& Play() { return boardPlay; }
    Hints& HintButtons() { return hints; }
    LevelCompletion& Completion() { return completion; }
    LevelMap& Map() { return levelMap; }
    DailyCalendar& Calendar() { return calendar; }
    Tutorial& TutorialSteps() { return tutorial; }
    Settings& SettingsPanels() { return settings; }
    BonusRewards& Rewards() { return rewards; }
    DamagedResourcePanel& ResourceProblem() { return resourceProblem; }

    View* mainCanvas = nullptr;
    View* homePagePanel = nullptr;
    View* gamePagePanel = nullptr;
    View* startButton = nullptr;

private:
    GamePage(GameContext& context, ViewBinder&& binder);
    void ConnectControllers();
    void WireButtons(ViewBinder& binder);
    void Wire(ViewBinder& binder, const char* buttonName, std::function<void()> action,
              bool adFirst);
    // The caption of the scene view of this name; a missing view is logged.
    void SetNamedCaption(const char* viewName, const std::string& text);

    ControllerContext context;
    HeaderBar header;
    BoardPlay boardPlay;
    Hints hints;
    LevelCompletion completion;
    LevelMap levelMap;
    DailyCalendar calendar;
    Tutorial tutorial;
    Settings settings;
    BonusRewards rewards;
    DamagedResourcePanel resourceProblem;

    // Every controller, in the order the back key asks them: topmost panels first.
    std::vector<ScreenController*> controllers;
    // Run every frame, in order, before the back key.
    std::vector<std::function<void()>> frameHooks;
    int stateback = 0;
};
