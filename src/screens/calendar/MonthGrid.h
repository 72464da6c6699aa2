#pragma once

#include "engine/LocalDate.h"

// The shape of a calendar month laid out in weeks from Monday to Sunday.
struct MonthGrid {
    int daysInMonth;
    // The weekday of the first of the month, Monday 1 to Sunday 7.
    int firstWeekday;

    static MonthGrid Of(int year, int month);
    // Empty cells before the first and after the last day.
    int LeadingPlaceholders() const { return firstWeekday - 1; }
    int TrailingPlaceholders() const { return (7 - (LeadingPlaceholders() + daysInMonth) % 7) % 7; }
    int Weeks() const { return (LeadingPlaceholders() + daysInMonth + 6) / 7; }
};
