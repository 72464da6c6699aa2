/*
 * Turns the system clock into a calendar day, writes it as text and checks that a day exists.
 */
#include "engine/LocalDate.h"

#include <cstdio>
#include <ctime>

// std::tm counts years from 1900 and months from 0: 124, 2, 7 becomes 2024-03-07.
LocalDate LocalDateOf(const std::tm& time) {
    return LocalDate{time.tm_year + 1900, time.tm_mon + 1, time.tm_mday};
}

LocalDate SystemToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LocalDateOf(local);
}

std::string FormatIsoDate(const LocalDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

bool IsValidDate(const LocalDate& date) {
    static constexpr int DAYS_IN_MONTH[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before it indexes the table.
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1)
        return false;
    // 2000 is a leap year, 1900 is not.
    bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    int days = DAYS_IN_MONTH[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
    return date.day <= days;
}
