/*
 * Checks a saved board against its level by comparing sorted lists of letters, so the positions of
 * letters on the board are not examined.
 */
#include "content/SavedBoard.h"

#include "content/Utf8.h"

#include <algorithm>

bool SavedBoardFits(const std::string& board, const std::vector<std::string>& remaining,
                    const Logo& level) {
    auto cells = utf8::Split(board);
    if (!cells || static_cast<int>(cells->size()) != level.row * level.column || remaining.empty())
        return false;
    std::vector<std::string> onBoard;
    for (const auto& cell : *cells)
        if (cell != "0")
            onBoard.push_back(cell);
    std::vector<std::string> needed;
    for (const auto& word : remaining) {
        if (std::find(level.words.begin(), level.words.end(), word) == level.words.end())
            return false;
        auto letters = utf8::Split(word);
        if (!letters)
            return false;
        needed.insert(needed.end(), letters->begin(), letters->end());
    }
    // Sorting keeps repeats: the words "AB" and "BC" need A, B, B, C, and a board with a single B
    // fails.
    std::sort(onBoard.begin(), onBoard.end());
    std::sort(needed.begin(), needed.end());
    return onBoard == needed;
}
