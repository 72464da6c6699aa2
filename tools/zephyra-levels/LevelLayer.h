#pragma once

#include "LevelSource.h"
#include "content/Logo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Board sizes and seeded laying for `build`.

// The level of the curve at which every daily puzzle's board starts: a middle difficulty.
inline constexpr int DAILY_CURVE_LEVEL = 120;

// The board the difficulty curve gives level `curveLevel`: from 4x5 at level 1 up to 8x10 at
// level 300, then within each later city from 6x8 at its start to 8x10 at its end.
std::pair<int, int> CurveSize(int curveLevel);

// The next larger board when a level does not fit or cannot be laid: columns and rows grow in
// turn, keeping the shape near 8x10. False at 8x10.
bool GrowSize(int& rows, int& columns);

// The first board size to try: the curve's, grown until the longest word fits the width and
// the letters leave the generator room.
std::pair<int, int> StartSize(int curveLevel, int letters, int longestWord);

// The seed of one attempt: the same language, list, number, size and variant always give the
// same seed.
std::uint64_t LevelSeed(std::string_view language, std::string_view list, int number, int rows,
                        int columns, int variant);

struct LaidLevel {
    Logo logo;
    int attempts = 0;
    std::vector<std::string> problems; // empty when the board was laid
};

// Lays a source level: the designer's size or the curve's, trying seed variants and then larger
// boards until the generator places every word and the board can be cleared.
// `number` is the level number, or the date key of a daily puzzle. With `forwardWord` a board
// is kept only when that word reads forwards on it (the tutorial word of level 1).
LaidLevel LayLevel(const SourceLevel& source, std::string_view language, std::string_view list,
                   int number, int curveLevel,
                   const std::optional<std::string>& forwardWord = std::nullopt);
