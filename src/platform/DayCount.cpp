/*
 * Turns stored date texts into calendar days and counts the days between two of them, going
 * through std::chrono's day count so that month lengths and leap years come out right.
 */
#include "platform/DayCount.h"

#include <charconv>
#include <chrono>

namespace {

bool ReadNumber(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both tests are needed: from_chars reads "0x" as 0 and stops at the x, which only the end
    // check rejects.
    return ec == std::errc{} && end == text.data() + text.size();
}

std::chrono::sys_days DayOf(const LocalDate& d) {
    return std::chrono::year_month_day{std::chrono::year{d.year},
                                       std::chrono::month{static_cast<unsigned>(d.month)},
                                       std::chrono::day{static_cast<unsigned>(d.day)}};
}

} // namespace

std::optional<LocalDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    LocalDate date;
    if (!ReadNumber(text.substr(0, 4), date.year) || !ReadNumber(text.substr(5, 2), date.month) ||
        !ReadNumber(text.substr(8, 2), date.day) || !IsValidDate(date))
        return std::nullopt;
    return date;
}

int DaysBetween(const LocalDate& from, const LocalDate& to) {
    // From 2024-02-28 to 2024-03-01 gives 2, as February 29 lies between.
    return static_cast<int>((DayOf(to) - DayOf(from)).count());
}
