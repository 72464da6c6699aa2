#pragma once

#include <ctime>
#include <functional>
#include <string>

// A calendar day of the device's local time zone.
struct LocalDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31

    bool operator==(const LocalDate&) const = default;
};

// Where "today" comes from; tests pass a fixed day.
using TodaySource = std::function<LocalDate()>;

LocalDate SystemToday();

// The day of a local calendar time (std::tm fields, tm_year from 1900).
LocalDate LocalDateOf(const std::tm& time);

// "yyyy-MM-dd", for example 2024-03-07.
std::string FormatIsoDate(const LocalDate& date);

// Whether the day exists in the Gregorian calendar.
bool IsValidDate(const LocalDate& date);
