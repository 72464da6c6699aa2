/*
 * Searches depth first for an order of finds that empties the board. Search tries a word at a
 * place, settles a copy of the grid with the game's own rules and calls itself on the result,
 * backing out when that leads nowhere. Boards already met are skipped, and a shared count of
 * visited states ends the whole search at the budget. SolveBoard wraps one Solver, which must not
 * outlive the word list it refers to.
 */
#include "board/ClearSolver.h"

#include "board/RunSearch.h"

#include <unordered_set>

namespace {

class Solver {
public:
    Solver(const std::vector<std::string>& words, int minimumRunLength, std::size_t budget)
        : words(words), minimumRunLength(minimumRunLength), budget(budget) {}

    // Whether the board can be cleared from here; fills `steps` on the way back up.
    bool Search(const LetterGrid& grid, std::vector<bool>& found, std::size_t left) {
        // Tested before anything is counted, so an empty word list reports whether the grid is
        // empty, with 0 states visited.
        if (left == 0)
            return IsCleared(grid);
        // A position is recorded on entry, before its outcome is known. That is sound because a
        // success ends the whole search, so meeting the position again means it has already
        // failed.
        if (!failed.insert(KeyOf(grid, found)).second)
            return false; // met before on another path
        if (++result.statesVisited > budget) {
            result.gaveUp = true;
            return false;
        }
        // The game regenerates a board on which its own check sees no word.
        if (!FindRemainingWord(grid, RemainingWords(found), minimumRunLength))
            return false;

        // The decrement sits in the test because i is unsigned: counting down with i >= 0 would
        // never end.
        for (std::size_t i = words.size(); i-- > 0;) {
            if (found[i] || IsRepeat(i, found))
                continue;
            for (const WordRun& run : FindWordRuns(grid, words[i])) {
                LetterGrid next = grid;
                RemoveFoundWord(next, run);
                CheckEmptyColumn(next);
                found[i] = true;
                bool cleared = Search(next, found, left - 1);
                found[i] = false;
                if (cleared) {
                    // Steps are added while the calls return, deepest first, so inserting at the
                    // front puts them in playing order: for A then B, B goes in first and A before
                    // it.
                    result.steps.insert(result.steps.begin(), {i, run});
                    return true;
                }
                // Once the budget is spent, the remaining places and words are abandoned at this
                // level too, so the calls unwind without visiting more boards.
                if (result.gaveUp)
                    return false;
            }
        }
        return false;
    }

    ClearResult result;

private:
    // Copies of one word are interchangeable: only the last one still to find is tried.
    bool IsRepeat(std::size_t i, const std::vector<bool>& found) const {
        // For the words A, B, A, index 0 is skipped while index 2 is still to find, which avoids
        // searching the same finds twice under swapped indices.
        for (std::size_t j = i + 1; j < words.size(); ++j)
            if (!found[j] && words[j] == words[i])
                return true;
        return false;
    }

    std::vector<std::string> RemainingWords(const std::vector<bool>& found) const {
        std::vector<std::string> remaining;
        for (std::size_t i = 0; i < words.size(); ++i)
            if (!found[i])
                remaining.push_back(words[i]);
        return remaining;
    }

    // Both parts are needed: the same grid with other words left to find is a different position.
    // Two words with the first found, over rows AB and 0C, give "1.|AB|0C".
    static std::string KeyOf(const LetterGrid& grid, const std::vector<bool>& found) {
        std::string key;
        for (bool f : found)
            key += f ? '1' : '.';
        for (const auto& row : grid) {
            key += '|';
            for (const auto& cell : row)
                key += cell;
        }
        return key;
    }

    const std::vector<std::string>& words;
    int minimumRunLength;
    std::size_t budget;
    std::unordered_set<std::string> failed;
};

} // namespace

ClearResult SolveBoard(const LetterGrid& grid, const std::vector<std::string>& words,
                       int minimumRunLength, std::size_t stateBudget) {
    Solver solver(words, minimumRunLength, stateBudget);
    std::vector<bool> found(words.size(), false);
    solver.result.cleared = solver.Search(grid, found, words.size());
    if (!solver.result.cleared)
        solver.result.steps.clear();
    return solver.result;
}
