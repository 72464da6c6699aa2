/*
 * Checks that a date parses only in its exact ten-character form and for a day that exists, and
 * that day counts are signed and follow the calendar.
 */
#include "platform/DayCount.h"

#include <gtest/gtest.h>

namespace {

TEST(DayCount, ParsesOnlyRealIsoDates) {
    EXPECT_EQ(ParseIsoDate("2024-02-29"), (LocalDate{2024, 2, 29}));
    // 29 February fails here for 2023 but parses above for 2024, a leap year. A trailing space is
    // enough to refuse a date.
    for (const char* bad : {"2023-02-29", "2024-13-01", "2024-1-01", "24-01-01", "", "2024/01/01",
                            "2024-01-01 ", "abcd-ef-gh", "2024-00-10"})
        EXPECT_FALSE(ParseIsoDate(bad).has_value()) << bad;
}

TEST(DayCount, CountsWholeDaysAcrossMonthsAndYears) {
    // 27 February to 1 March 2026 is 2 days, and so is 28 February to 1 March in the leap year
    // 2024. A start after the end counts below zero.
    const struct {
        LocalDate from, to;
        int days;
    } cases[] = {
        {{2026, 3, 10}, {2026, 3, 10}, 0},  {{2026, 2, 27}, {2026, 3, 1}, 2},
        {{2024, 2, 28}, {2024, 3, 1}, 2},   {{2025, 12, 31}, {2026, 1, 1}, 1},
        {{2026, 3, 12}, {2026, 3, 10}, -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DaysBetween(c.from, c.to), c.days) << FormatIsoDate(c.from);
}

} // namespace
