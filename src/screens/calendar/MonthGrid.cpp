/*
 * Works out a month's length and first weekday with chrono; February 2024 gives 29 and 4, so 3
 * leading and 3 trailing placeholders.
 */
#include "screens/calendar/MonthGrid.h"

#include <chrono>

MonthGrid MonthGrid::Of(int year, int month) {
    using namespace std::chrono;
    year_month ym{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}};
    auto last = year_month_day_last{ym / std::chrono::last};
    weekday first{sys_days{ym / 1}};
    return {static_cast<int>(static_cast<unsigned>(last.day())),
            static_cast<int>(first.iso_encoding())};
}
