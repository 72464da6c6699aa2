#pragma once

#include "screens/CityList.h"

#include <utility>
#include <vector>

// The arithmetic of the level map: which cities a level list fills, the sections of each city
// and their levels, and where the map opens for a stored level. City 1 holds levels 1 to 15 in
// three sections of five; every later city k holds the fifty levels 50k - 84 to 50k - 35 in
// five sections of ten.
namespace MapSections {

// The cities a list of n levels fills (a city appears once its first level exists).
int CityCount(int n);
int FirstLevel(int city);
int LastLevel(int city);
// Sections shown for the city with a list of n levels: three for city 1, up to five for others.
int SectionCount(int city, int n);
// The first level of a section (1-based) and how many levels it spans (5 or 10).
int SectionFirstLevel(int city, int section);
int SectionSize(int city);
// The first levels of a section's rows that exist in a list of n levels (city 1 always shows
// its one row).
std::vector<int> RowStarts(int city, int section, int n);

// The table entry of a city: past the 32nd city the table repeats from its second city, so the
// map of a list longer than 1565 levels still names and pictures every city.
const CityList::City& Entry(int city);

// Where the map opens for stored level L with a list of n levels: the section holding L, or,
// when L lies past the cities the list fills, the last section of the last city. `snapIndex`
// is the panel (0-based) the list scrolls to: the city before the open one (-1: no scroll).
struct Target {
    int city;
    int section;
    int snapIndex;
};
Target TargetFor(int L, int n);

// The scroll list of city panels, in canvas units: every panel has the same height.
struct ListGeometry {
    float paddingTop = 0;
    float paddingBottom = 0;
    float panelHeight = 0;
    float spacing = 0;
    float viewport = 0; // the scroll view's height
};
// How far the list stands scrolled once panel `snapIndex` (0-based) has its top `margin` below
// the viewport's top, in a list of `cities` panels; the list scrolls no further than its end.
// A negative index leaves the list at its top.
float SnapOffset(const ListGeometry& list, int cities, int snapIndex, float margin);
// The panels (0-based, first and last) a frame draws with the list scrolled by `offset`: those
// within `drawMargin` viewports of its edges. Empty (first > last) for an empty list.
std::pair<int, int> PanelsDrawn(const ListGeometry& list, int cities, float offset,
                                float drawMargin);

} // namespace MapSections
