/*
 * Computes cities, word targets and board progress from level numbers alone, without state. Both
 * targets change formula after the growth levels and then depend only on the place within the
 * city.
 */
#include "DifficultyCurve.h"

#include <algorithm>

namespace {

// The position of a level within its city after Bali, 0 to 49.
int PlaceInCity(int level) {
    return (level - FIRST_CITY_LEVELS - 1) % CITY_LEVELS;
}

} // namespace

int CityOfLevel(int level) {
    if (level <= FIRST_CITY_LEVELS)
        return 1;
    return 2 + (level - FIRST_CITY_LEVELS - 1) / CITY_LEVELS;
}

int CityFirstLevel(int city) {
    return city <= 1 ? 1 : FIRST_CITY_LEVELS + 1 + (city - 2) * CITY_LEVELS;
}

int CityLastLevel(int city) {
    return city <= 1 ? FIRST_CITY_LEVELS : FIRST_CITY_LEVELS + (city - 1) * CITY_LEVELS;
}

int TargetWordCount(int level) {
    // Multiplying before the integer division makes the steps: level 38 gives 3 + 296 / 300 = 3,
    // level 39 gives 3 + 304 / 300 = 4.
    if (level <= GROWTH_LEVELS)
        return 3 + 8 * (std::max(level, 1) - 1) / GROWTH_LEVELS;
    return 7 + 6 * PlaceInCity(level) / CITY_LEVELS;
}

double BoardProgress(int level) {
    if (level <= GROWTH_LEVELS)
        return std::clamp((level - 1) / double(GROWTH_LEVELS - 1), 0.0, 1.0);
    return 0.5 + 0.5 * PlaceInCity(level) / double(CITY_LEVELS - 1);
}
