#pragma once

#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "screens/ScreenController.h"
#include "screens/map/CityClass.h"
#include "screens/map/CityRow.h"

#include <optional>
#include <string>
#include <vector>

class ControllerContext;
class HeaderBar;
class LevelPlay;
class ScreenNavigator;
class View;
class ViewBinder;

// The level map: a scroll list of city panels built one city a frame, the sections of each
// city (locked until reached), the rows of level cells of the open section, and the centre
// button. Its routines belong to the open map and stop when it closes.
class LevelMap : public ScreenController {
public:
    LevelMap(ControllerContext& context, HeaderBar& header, LevelPlay& play,
             ScreenNavigator& navigator, ViewBinder& binder);

    // The home page's levels button: shows the map and starts building it.
    void LevelsButtonClick();
    Routine AddCityPanel();
    // Opens one section (1 to 5) of one city under its panel.
    Routine CityPanelButtonClick(int cityno, int panelnumber);
    // Scrolls the list so that the target's top lands at the top of the scroll view.
    void SnapTo(View& target);
    // Opens and scrolls to the player's current section.
    void CenterButtonClick();
    // Destroys the panels and rows and stops the map's routines.
    void CloseMap();

    bool HandleBack() override;
    bool HasOpenPanel() const override;
    bool BlocksBoard() const override;
    void OnLevelOpening() override;

    // Read by the tests and the bot.
    const std::vector<CityClass>& Cities() const { return levelsPanelList; }
    const std::vector<CityRow>& Rows() const { return cityRowPanelList; }
    // The city and section whose rows are shown; 0 when none is open.
    int OpenCity() const { return openCity; }
    int OpenSection() const { return openSection; }
    bool Building() const { return building; }

    View* levelsPanel = nullptr;
    View* ScrollView = nullptr;
    View* ScrollViewContent = nullptr;
    View* centerButton = nullptr;

private:
    void AddCity(int k);
    void OpenSectionLater(int cityno, int panelnumber);
    void OpenTarget(bool snapFirstCity);
    void FillCell(CityRow& row, int cell, int v, int L, int n);
    // The thumbnail of section j of city k for stored level L: the city's picture once open.
    static std::string SectionPicture(int k, int j, int L);
    // Has the pictures the build will draw made ahead: the thumbnails of the cities that fill
    // the list's top and of those around the snap target.
    void PrepareBuildPictures();
    int StoredLevel() const;
    int LevelCount() const;

    ControllerContext& context;
    HeaderBar& header;
    LevelPlay& play;
    ScreenNavigator& navigator;

    std::vector<CityClass> levelsPanelList;
    std::vector<CityRow> cityRowPanelList;
    // Alive while the map is open: its routines and section handlers watch it.
    std::optional<Lifetime> page;
    std::optional<RoutineId> sectionRoutine;
    int openCity = 0;
    int openSection = 0;
    bool building = false;
};
