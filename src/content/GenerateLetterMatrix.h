#pragma once

#include "content/RandomBytes.h"

#include <memory>
#include <string>
#include <vector>

// [row][column] cells of one code point each, "0" for an empty cell, row 0 at the top.
using LetterMatrix = std::vector<std::vector<std::string>>;

// Lays words into a fresh matrix backwards from the solved state, so that finding them one
// after another (a found word vanishes, tiles fall, empty columns close) always works.
class GenerateLetterMatrix {
public:
    using Word = std::vector<std::string>; // one code point per element

    // Lays `kelimeler` in order (the first centred in the bottom row) into a constrow x
    // constcolumn matrix. A word that finds no place is left out after three log lines.
    // Throws std::invalid_argument for no words, more than 14, an empty or malformed word, a
    // word holding "0" (the empty-cell mark),
    // a non-positive size or a first word wider than the board.
    LetterMatrix Generate(const std::vector<std::string>& kelimeler, int constrow, int constcolumn);

    // A random integer from one byte of the shared source: normally in [minimumValue,
    // maximumValue]; with the maximum below the minimum the same arithmetic still applies.
    static int Between(int minimumValue, int maximumValue);

    // Replaces the shared random source (the game's is cryptographic) and returns the old one.
    static std::shared_ptr<RandomByteSource> SetRandomSource(std::shared_ptr<RandomByteSource>);

    // The placement steps; `attempt` is 0 on a word's first try, 1 once the other
    // orientation has been tried.
    void CalculateVertical(const Word& word, int attempt, LetterMatrix& matrix, int constrow,
                           int constcolumn);
    void CalculateVerticalBetween(const Word& word, int bas, int son, int attempt,
                                  LetterMatrix& matrix, int constrow, int constcolumn);
    void CalculateVerticalNotBetween(const Word& word, int bas, int son, int attempt,
                                     LetterMatrix& matrix, int constrow, int constcolumn);
    void CalculateHorizontal(const Word& word, int attempt, LetterMatrix& matrix, int constrow,
                             int constcolumn);
    void TryPlaceVerticalIfAnyFreeColumn(const Word& word, LetterMatrix& matrix, int constrow,
                                         int constcolumn);
    void PlaceVertical(int row, int column, int position, const Word& word, LetterMatrix& matrix,
                       int constrow, int constcolumn);
    void PlaceHorizontal(int row, int column, const Word& word, LetterMatrix& matrix, int constrow,
                         int constcolumn);

    // Shifts the whole matrix sideways so that the bottom row's margins differ by at most 1.
    static void Recentre(LetterMatrix& matrix, int constrow, int constcolumn);

    // The most words laid reversed, by the number of words given to Generate.
    static constexpr int REVERSAL_CAP[15] = {0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 4, 5};
    static constexpr int MAX_WORDS = 14;
};

// Row-major board text of a matrix, as `generated_set` and saved boards hold it.
std::string FlattenMatrix(const LetterMatrix& matrix);
