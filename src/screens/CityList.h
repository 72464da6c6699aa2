#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The cities of the level map and the background picture of every level.
class CityList {
public:
    struct City {
        std::string_view city_name;
        std::array<std::string_view, 5> city_images; // "0" where a city has fewer pictures
        int city_no;
    };

    static const std::vector<City>& city();

    // The picture of a level: Bali's three for levels 1 to 15, then five a city, ten levels
    // each. Past the last city the table starts again from its second city.
    static std::string getCityImage(int userlevelno);
};
