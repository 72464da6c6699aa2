/*
 * Builds the table of cities once, on first use, and works out which picture belongs to a level.
 * The table holds views of text rather than copies, so the built picture names live in static
 * storage beside it. getCityImage depends on the order of the table: Bali comes first and is left
 * out of the repeating cycle.
 */
#include "screens/CityList.h"

namespace {

CityList::City Five(std::string_view name, std::string_view stem, int number) {
    static std::vector<std::string> names; // the pictures' names outlive the table's views
    // The space is reserved up front because a growing vector would move its strings and leave the
    // views already handed out dangling. 160 places cover the 31 cities of five pictures built
    // here; a longer table needs a larger number.
    names.reserve(32 * 5);
    CityList::City city{name, {}, number};
    for (int i = 0; i < 5; ++i) {
        names.push_back(std::string(stem) + std::to_string(i + 1));
        city.city_images[i] = names.back();
    }
    return city;
}

} // namespace

const std::vector<CityList::City>& CityList::city() {
    static const std::vector<City> table = [] {
        std::vector<City> cities;
        cities.push_back({"BALI", {"bali1", "bali2", "bali3", "0", "0"}, 1});
        constexpr std::pair<std::string_view, std::string_view> OTHERS[] = {
            {"AMSTERDAM", "amsterdam"}, {"HAMBURG", "hamburg"},     {"RIO DE JANEIRO", "rio"},
            {"SOCHI", "sochi"},         {"BARCELONA", "barcelona"}, {"İSTANBUL", "istanbul"},
            {"KYOTO", "kyoto"},         {"BORDEUX", "bordo"},       {"FLORENCE", "florence"},
            {"HONOLULU", "honolulu"},   {"LISBON", "lisbon"},       {"CAPE TOWN", "capetown"},
            {"SYDNEY", "sydney"},       {"HAVANA", "havana"},       {"VANCOUVER", "vancouver"},
            {"BANGKOK", "bangkok"},     {"PARIS", "paris"},         {"BUDAPEST", "budapest"},
            {"PRAGUE", "prague"},       {"MOSCOW", "moscow"},       {"SANTORINI", "santorini"},
            {"DUBAI", "dubai"},         {"TORONTO", "toronto"},     {"VIENNA", "vienna"},
            {"ROME", "rome"},           {"MADRID", "madrid"},       {"MALDIVES", "maldives"},
            {"BEIJING", "beijing"},     {"STOCKHOLM", "stockholm"}, {"TOKYO", "tokyo"},
            {"LONDON", "london"},
        };
        // The number is the position counted from 1, so Amsterdam, added after Bali, gets 2.
        for (const auto& [name, stem] : OTHERS)
            cities.push_back(Five(name, stem, static_cast<int>(cities.size()) + 1));
        return cities;
    }();
    return table;
}

std::string CityList::getCityImage(int level) {
    const auto& cities = city();
    if (level < 6)
        return "bali1";
    if (level < 11)
        return "bali2";
    if (level < 16)
        return "bali3";
    // Level 77 gives q = 1 and r = 11, so index 2 and the second picture, "hamburg2". At level
    // 1566 q reaches 31, the remainder is 0 and Amsterdam returns.
    int q = (level - 16) / 50;
    int r = level - 16 - 50 * q;
    int index = 1 + q % static_cast<int>(cities.size() - 1);
    return std::string(cities[index].city_images[r / 10]);
}
