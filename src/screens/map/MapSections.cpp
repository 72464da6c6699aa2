#include "screens/map/MapSections.h"

#include <algorithm>

namespace MapSections {

int CityCount(int n) {
    if (n < 1)
        return 0;
    return n < 16 ? 1 : 2 + (n - 16) / 50;
}

int FirstLevel(int city) {
    return city == 1 ? 1 : 50 * city - 84;
}

int LastLevel(int city) {
    return city == 1 ? 15 : 50 * city - 35;
}

int SectionCount(int city, int n) {
    if (city == 1)
        return 3;
    int levels = std::clamp(n - FirstLevel(city) + 1, 0, 50);
    return (levels + 9) / 10;
}

int SectionSize(int city) {
    return city == 1 ? 5 : 10;
}

int SectionFirstLevel(int city, int section) {
    return city == 1 ? 5 * section - 4 : 50 * city - 94 + 10 * section;
}

std::vector<int> RowStarts(int city, int section, int n) {
    if (city == 1)
        return {SectionFirstLevel(1, section)};
    std::vector<int> starts;
    for (int c = 1; c <= 2; ++c) {
        int first = 50 * city + 10 * section + 5 * c - 99;
        if (n >= first)
            starts.push_back(first);
    }
    return starts;
}

const CityList::City& Entry(int city) {
    const auto& cities = CityList::city();
    int count = static_cast<int>(cities.size());
    if (city <= count)
        return cities[std::max(city, 1) - 1];
    return cities[1 + (city - 2) % (count - 1)];
}

Target TargetFor(int L, int n) {
    int cities = CityCount(n);
    Target target{1, 1, -1};
    if (L < 16) {
        target.section = L < 6 ? 1 : (L < 11 ? 2 : 3);
    } else {
        int q = (L - 16) / 50;
        target = {q + 2, ((L - 16) % 50) / 10 + 1, q};
    }
    bool built = target.city <= cities && target.section <= SectionCount(target.city, n);
    if (!built && cities > 0) {
        // Every level is finished: the section the stored level would open does not exist.
        target.city = cities;
        target.section = SectionCount(cities, n);
        target.snapIndex = cities - 2;
    }
    return target;
}

float SnapOffset(const ListGeometry& list, int cities, int snapIndex, float margin) {
    if (snapIndex < 0 || cities < 1)
        return 0;
    float pitch = list.panelHeight + list.spacing;
    float content = list.paddingTop + list.paddingBottom + cities * pitch - list.spacing;
    float top = list.paddingTop + snapIndex * pitch;
    return std::clamp(top - margin, 0.0f, std::max(0.0f, content - list.viewport));
}

std::pair<int, int> PanelsDrawn(const ListGeometry& list, int cities, float offset,
                                float drawMargin) {
    float pitch = list.panelHeight + list.spacing;
    if (cities < 1 || pitch <= 0)
        return {0, -1};
    // Depths below the list's top; a panel is drawn when it overlaps (above, below) at all.
    float above = offset - drawMargin * list.viewport;
    float below = offset + (1 + drawMargin) * list.viewport;
    int first = 0;
    while (first < cities && list.paddingTop + first * pitch + list.panelHeight <= above)
        ++first;
    int last = first - 1;
    while (last + 1 < cities && list.paddingTop + (last + 1) * pitch < below)
        ++last;
    return {first, last};
}

} // namespace MapSections
