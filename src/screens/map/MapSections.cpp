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

} // namespace MapSections
