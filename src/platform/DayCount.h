#pragma once

#include "engine/LocalDate.h"

#include <optional>
#include <string_view>

// The day of a stored "yyyy-MM-dd" text, or nothing when the text is not a real date.
std::optional<LocalDate> ParseIsoDate(std::string_view text);

// Whole days from `from` to `to`; negative when `to` comes first.
int DaysBetween(const LocalDate& from, const LocalDate& to);
