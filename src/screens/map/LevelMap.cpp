/*
 * Builds a scrolling list of cities, opens one section of level cells at a time and starts the
 * level that is tapped. LevelsButtonClick clears the old map and starts a routine that adds one
 * city per frame; when the last is in place, OpenTarget opens the section for the stored level and
 * scrolls to it. Section taps and the centre button go through OpenSectionLater, which keeps one
 * section routine at a time. CloseMap takes everything down and must run before the lists are
 * built again. Levels, cities and sections count from 1, list indexes from 0.
 */
#include "screens/map/LevelMap.h"

#include "engine/DebugLog.h"
#include "engine/Layout.h"
#include "engine/ScrollMotion.h"
#include "engine/ViewBinder.h"
#include "engine/ViewRenderer.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/ScreenNavigator.h"
#include "screens/boardplay/LevelPlay.h"
#include "screens/map/MapSections.h"

namespace {

// Where a snapped panel's top lands, below the scroll view's top edge.
constexpr float SNAP_MARGIN = 30;
// The highlight of the open section's button.
constexpr float OPEN_SECTION_ALPHA = 0.6f;

void Rebuild(View* view) {
    if (view)
        RebuildLayout(*view);
}

} // namespace

LevelMap::LevelMap(ControllerContext& context, HeaderBar& header, LevelPlay& play,
                   ScreenNavigator& navigator, ViewBinder& binder)
    : context(context), header(header), play(play), navigator(navigator) {
    binder.Bind(levelsPanel, "levelsPanel")
        .Bind(ScrollView, "levelsScroll")
        .Bind(ScrollViewContent, "levelsContent")
        .Bind(centerButton, "centerButton");
}

int LevelMap::StoredLevel() const {
    return context.db->getUserLevel(context.user_language);
}

int LevelMap::LevelCount() const {
    return static_cast<int>(context.LogoListForSelectedLanguage.size());
}

void LevelMap::LevelsButtonClick() {
    context.PlayEffect("buttonSound");
    // Clearing first keeps a second opening from adding the cities twice. CloseMap also shows the
    // background picture, so it has to come before the line that hides it.
    CloseMap();
    Show(header.levelsButton, false);
    header.SetTitle(context.Text("level"));
    Show(header.shopButton, false);
    Show(header.settingsButton, false);
    Show(header.backButton, true);
    Show(levelsPanel, true);
    // The map covers the background picture: not drawing it keeps scrolling cheap.
    Show(header.backgroundImage, false);
    SetOffsetMin(*levelsPanel, {0, 0});
    SetOffsetMin(*ScrollView, {0, 0});
    ScrollViewContent->anchoredPosition.y = 0;
    // Any speed left from an earlier scroll would otherwise move the list away from its top.
    ScrollView->scroll->velocity = {};

    // Both map routines are started on this object. CloseMap drops it, and OpenSectionLater starts
    // nothing while it is absent.
    page.emplace();
    building = true;
    context.engine.routines.Start(*page, AddCityPanel(), "AddCityPanel");
}

Routine LevelMap::AddCityPanel() {
    int cities = MapSections::CityCount(LevelCount());
    for (int k = 1; k <= cities; ++k) {
        AddCity(k);
        // The pictures are planned from the measured height of the first city, so that city has to
        // exist already.
        if (k == 1)
            PrepareBuildPictures();
        // Waiting after each city spreads the cost of building the list over many frames.
        co_await NextFrame{};
    }
    building = false;
    OpenTarget(false);
}

void LevelMap::AddCity(int k) {
    int n = LevelCount();
    int L = StoredLevel();
    const CityList::City& entry = MapSections::Entry(k);
    View* panel = context.scene.Instantiate("cityPanel", *ScrollViewContent);
    CityClass city(*panel);
    city.CityNameText->text->text = std::string(entry.city_name);
    // L is the level the player has reached, not one that is finished, so the badge needs L to be
    // past the city's last level.
    Show(city.CheckBadgeImage, MapSections::LastLevel(k) < L);
    Show(city.CityLevelsPanel, false);

    int sections = MapSections::SectionCount(k, n);
    for (int j = 1; j <= 5; ++j) {
        View* button = city.CityPanels[j - 1];
        View* thumb = city.CityImages[j - 1];
        bool shown = j <= sections;
        Show(button, shown);
        if (!shown)
            continue;
        // A section opens once its first level is reached.
        bool open = L >= MapSections::SectionFirstLevel(k, j);
        thumb->image->sprite = SectionPicture(k, j, L);
        button->button->enabled = open;
        button->button->RemoveAllListeners();
        // The city and section are captured by value, because the listener outlives this loop.
        button->button->AddListener([this, k, j] { OpenSectionLater(k, j); });
    }
    panel->scale = {1, 1};
    levelsPanelList.push_back(city);
}

// Uses the same limit as the button in AddCity: reaching the section's first level replaces the
// lock with its thumbnail.
std::string LevelMap::SectionPicture(int k, int j, int L) {
    if (L < MapSections::SectionFirstLevel(k, j))
        return "images/locked_level";
    return "city/thumb/" + std::string(MapSections::Entry(k).city_images[j - 1]);
}

// Works out which cities will be drawn at the top of the list and after the snap, and has their
// thumbnails prepared ahead of the frames that need them. The list of panels must not be empty, as
// the first city serves as the measure for the others.
void LevelMap::PrepareBuildPictures() {
    // Every city panel has city 1's height, and every section button and thumbnail its size.
    if (!ScrollViewContent->layout)
        return; // without its layout group the list has no geometry to foresee
    const CityClass& first = levelsPanelList.front();
    // The panel is laid out before the list around it, and both before the heights are read below;
    // otherwise the geometry would rest on sizes not yet computed.
    Rebuild(first.panel);
    Rebuild(ScrollViewContent);
    const LayoutGroup& content = *ScrollViewContent->layout;
    MapSections::ListGeometry list{content.paddingTop, content.paddingBottom,
                                   first.panel->LocalRect().h, content.spacing.y,
                                   ScrollView->LocalRect().h};
    int n = LevelCount();
    int L = StoredLevel();
    int cities = MapSections::CityCount(n);
    MapSections::Target target = MapSections::TargetFor(L, n);
    auto atTop = MapSections::PanelsDrawn(list, cities, 0, SCROLL_DRAW_MARGIN);
    auto snapped = MapSections::PanelsDrawn(
        list, cities, MapSections::SnapOffset(list, cities, target.snapIndex, SNAP_MARGIN),
        SCROLL_DRAW_MARGIN);
    // In the order the frames draw them: the cities that fill the list's top one a frame, then
    // those the final snap brings into sight, which would otherwise all be made in that frame.
    auto prepare = [&](int index) {
        int k = index + 1;
        int sections = MapSections::SectionCount(k, n);
        for (int j = 1; j <= sections; ++j)
            context.engine.PrepareSprite(*first.CityImages[0], SectionPicture(k, j, L));
    };
    // Index 0 is the first city, which is already built, so the loop starts at 1 at the earliest:
    // a range of 0 to 3 prepares cities 2, 3 and 4.
    for (int i = std::max(atTop.first, 1); i <= atTop.second; ++i)
        prepare(i);
    for (int i = snapped.first; i <= snapped.second; ++i)
        if (i < atTop.first || i > atTop.second)
            prepare(i);
    // The open section's highlight.
    View& button = *first.CityPanels[0];
    context.engine.PrepareSprite(button, button.image->sprite);
}

void LevelMap::OpenSectionLater(int cityno, int panelnumber) {
    // Without an open page there is nothing to run the routine on.
    if (!page)
        return;
    // A second tap while the first section is still opening replaces it.
    if (sectionRoutine)
        context.engine.routines.Stop(*sectionRoutine);
    sectionRoutine = context.engine.routines.Start(*page, CityPanelButtonClick(cityno, panelnumber),
                                                   "CityPanelButtonClick");
}

// Moves the highlight, removes the old rows, waits a frame and then builds the new rows. The work
// is split by the wait, so what was checked before it has to be checked again after it.
Routine LevelMap::CityPanelButtonClick(int cityno, int panelnumber) {
    if (cityno < 1 || cityno > static_cast<int>(levelsPanelList.size()) || panelnumber < 1 ||
        panelnumber > 5)
        co_return;
    for (CityClass& city : levelsPanelList)
        Show(city.CityLevelsPanel, false);
    // Every section button gets the first button's colour at zero alpha, which clears the earlier
    // highlight without having to know where it was.
    Colour colour = levelsPanelList[0].CityPanels[0]->image->colour;
    colour.a = 0;
    for (CityClass& city : levelsPanelList)
        for (View* section : city.CityPanels)
            section->image->colour = colour;
    colour.a = OPEN_SECTION_ALPHA;
    levelsPanelList[cityno - 1].CityPanels[panelnumber - 1]->image->colour = colour;

    for (CityRow& row : cityRowPanelList)
        row.row->Destroy();
    cityRowPanelList.clear();
    openCity = cityno;
    openSection = panelnumber;
    co_await NextFrame{};

    // The map may have been rebuilt in the meantime.
    if (cityno > static_cast<int>(levelsPanelList.size()))
        co_return;
    // The reference is taken after the wait on purpose: AddCity may append to the list in between,
    // and a growing vector can move its elements and leave an older reference dangling.
    CityClass& city = levelsPanelList[cityno - 1];
    int n = LevelCount();
    int L = StoredLevel();
    for (int first : MapSections::RowStarts(cityno, panelnumber, n)) {
        View* view = context.scene.Instantiate("cityRow", *city.CityLevelsPanel);
        view->scale = {1, 1};
        CityRow row(*view);
        for (int cell = 0; cell < 5; ++cell)
            FillCell(row, cell, first + cell, L, n);
        cityRowPanelList.push_back(row);
    }
    Show(city.CityLevelsPanel, true);
    // Layout goes from the inside out, rows, section panel, city, list, because each outer size
    // depends on the ones within it. The section panel is shown before it is measured.
    for (CityRow& row : cityRowPanelList)
        Rebuild(row.row);
    Rebuild(city.CityLevelsPanel);
    Rebuild(city.panel);
    Rebuild(ScrollViewContent);
}

// Fills one cell for level v, with L the level reached and n the number of levels. With L = 12 and
// n = 13, a row starting at 11 has 11 checked, 12 highlighted and 13 visible but disabled, while
// 14 and 15 are hidden.
void LevelMap::FillCell(CityRow& row, int cell, int v, int L, int n) {
    View* panel = row.LevelPanels[cell];
    if (v > n) {
        // Past the end of the list there is no level to open.
        Show(panel, false);
        return;
    }
    row.LevelTexts[cell]->text->text = std::to_string(v);
    Show(row.LevelCheckedImages[cell], v < L);
    if (v == L)
        row.LevelImages[cell]->image->sprite = "images/level_number_back_secili";
    panel->button->enabled = v <= L;
    panel->button->RemoveAllListeners();
    panel->button->AddListener([this, v] {
        // The running level is left before the new one opens; v is captured by value because the
        // tap comes long after this call.
        play.LeaveLevel();
        play.OpenLevel(v);
    });
}

void LevelMap::SnapTo(View& target) {
    // The positions read below are valid only once the list has been laid out with its present
    // panels.
    Rebuild(ScrollViewContent);
    Rect viewport = ScrollView->LocalRect();
    Rect panel = target.LocalRect();
    // y grows upwards, so y + h is the panel's top edge, converted here into the scroll view's own
    // space.
    Vec2 top = ScrollView->WorldToLocal(target.LocalToWorld({0, panel.y + panel.h}));
    float wanted = viewport.y + viewport.h - SNAP_MARGIN;
    ScrollView->scroll->velocity = {};
    // The list moves by the distance still missing: with the view's top at 500, the wanted height
    // is 470, and a panel top at 200 moves up by 270.
    ScrollBy(*ScrollView, {0, wanted - top.y});
}

void LevelMap::OpenTarget(bool snapFirstCity) {
    if (levelsPanelList.empty())
        return;
    int built = static_cast<int>(levelsPanelList.size());
    MapSections::Target target = MapSections::TargetFor(StoredLevel(), LevelCount());
    if (target.city > built) {
        // Still building: the last city so far stands in.
        target = {built, 1, built - 2};
    }
    OpenSectionLater(target.city, target.section);
    if (target.snapIndex >= 0 && target.snapIndex < built)
        SnapTo(*levelsPanelList[target.snapIndex].panel);
    else if (snapFirstCity)
        SnapTo(*levelsPanelList[0].panel);
}

void LevelMap::CenterButtonClick() {
    context.PlayEffect("buttonSound");
    // A negative snap index means the target needs no snap from the top of the list. The player
    // may have scrolled away by now, so the list is brought back to its first city.
    OpenTarget(true);
}

// Can be called with no map open, as the lists are then empty. It leaves levelsPanel as it is, so
// callers hide or show that themselves.
void LevelMap::CloseMap() {
    Show(header.backgroundImage, true);
    // The page goes before the views are destroyed and the lists cleared, since the routines
    // started on it work with both.
    page.reset();
    sectionRoutine.reset();
    building = false;
    for (CityClass& city : levelsPanelList) {
        Show(city.CityLevelsPanel, false);
        city.panel->Destroy();
    }
    for (CityRow& row : cityRowPanelList)
        row.row->Destroy();
    levelsPanelList.clear();
    cityRowPanelList.clear();
    openCity = 0;
    openSection = 0;
}

bool LevelMap::HandleBack() {
    // Returning false tells the caller that the back press was not used here.
    if (!IsShown(levelsPanel))
        return false;
    CloseMap();
    Show(levelsPanel, false);
    navigator.RestoreHeader();
    return true;
}

bool LevelMap::HasOpenPanel() const {
    return IsShown(levelsPanel);
}

bool LevelMap::BlocksBoard() const {
    return IsShown(levelsPanel);
}

void LevelMap::OnLevelOpening() {
    // This runs whether or not the map is open, so opening a level also brings the background
    // picture back. Unlike HandleBack, it leaves the header alone.
    CloseMap();
    Show(levelsPanel, false);
}
