/*
 * Extracts the highlighted word from the localized tutorial text and tests whether a word can be
 * read rightwards or downwards on a board.
 */
#include "TutorialWord.h"

#include "content/Utf8.h"
#include "localization/Localizable.h"

#include <vector>

namespace {

// Only the upper bounds are tested, because callers start on the board and step by 0 or 1. The row
// test must come first, as `grid[r]` is read next.
bool MatchesAt(const LetterGrid& grid, const std::vector<std::string>& letters, int row, int column,
               int rowStep, int columnStep) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        int r = row + rowStep * static_cast<int>(i);
        int c = column + columnStep * static_cast<int>(i);
        if (r >= static_cast<int>(grid.size()) || c >= static_cast<int>(grid[r].size()) ||
            grid[r][c] != letters[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> TutorialWord(std::string_view language) {
    std::string text = Localizable().getString("tutorialswipe", language);
    std::size_t open = text.find("<color=");
    if (open == std::string::npos)
        return std::nullopt;
    std::size_t start = text.find('>', open);
    std::size_t end = text.find("</color>", open);
    // For "<color=red>KEDI</color>", `start` is 10 and `end` 15, giving 4 bytes from 11. An empty
    // highlight has `end` equal to `start + 1` and counts as none.
    if (start == std::string::npos || end == std::string::npos || end <= start + 1)
        return std::nullopt;
    return text.substr(start + 1, end - start - 1);
}

bool ReadsForwards(const LetterGrid& grid, std::string_view word) {
    auto letters = utf8::Split(word);
    // Without the empty test, a word of no letters would match at the first cell.
    if (!letters || letters->empty())
        return false;
    for (int row = 0; row < static_cast<int>(grid.size()); ++row)
        for (int column = 0; column < static_cast<int>(grid[row].size()); ++column)
            if (MatchesAt(grid, *letters, row, column, 0, 1) ||
                MatchesAt(grid, *letters, row, column, 1, 0))
                return true;
    return false;
}
