/*
 * Builds a letter board by laying the words one after another at random places. Row 0 is the top,
 * and letters always rest on the floor or on other letters, so a column has no holes; most of the
 * arithmetic relies on this. Generate lays the first word on the bottom row, and each later word
 * goes through CalculateVertical or CalculateHorizontal, which pick a spot and leave the writing
 * to PlaceVertical or PlaceHorizontal. When one direction fails the other gets one try, then
 * TryPlaceVerticalIfAnyFreeColumn is the last resort.
 */
#include "content/GenerateLetterMatrix.h"

#include "content/Utf8.h"
#include "engine/DebugLog.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const std::string EMPTY = "0";

// Returns a reference to the one shared pointer, so that SetRandomSource can exchange it in place.
std::shared_ptr<RandomByteSource>& SharedSource() {
    static std::shared_ptr<RandomByteSource> source = std::make_shared<CryptoRandomBytes>();
    return source;
}

bool IsLetter(const std::string& cell) {
    return cell != EMPTY;
}

int Length(const GenerateLetterMatrix::Word& word) {
    return static_cast<int>(word.size());
}

// First column of the bottom row holding a letter, and the last column of the unbroken run
// that starts there; both -1 on an empty row.
void BottomRun(const LetterMatrix& matrix, int constrow, int constcolumn, int& bas, int& son) {
    const auto& bottom = matrix[constrow - 1];
    bas = son = -1;
    for (int c = 0; c < constcolumn; ++c) {
        if (IsLetter(bottom[c])) {
            bas = c;
            break;
        }
    }
    if (bas < 0)
        return;
    son = bas;
    while (son + 1 < constcolumn && IsLetter(bottom[son + 1]))
        ++son;
}

// Number of empty cells above the column's stack; -1 for a full column.
int FreeHeight(const LetterMatrix& matrix, int column, int constrow) {
    // Scans upward from the floor to the first empty cell. With 5 rows and letters in rows 3 and 4
    // it stops at row 2 and returns 3. A full column gives -1, not 0, and so fails every
    // comparison with a word length.
    for (int r = constrow - 1; r >= 0; --r)
        if (!IsLetter(matrix[r][column]))
            return r + 1;
    return -1;
}

bool IsFullColumn(const LetterMatrix& matrix, int column, int constrow) {
    return FreeHeight(matrix, column, constrow) == -1;
}

// The runs of letters of one row, as [start, end] pairs from left to right.
std::vector<std::pair<int, int>> Runs(const std::vector<std::string>& row) {
    std::vector<std::pair<int, int>> runs;
    int columns = static_cast<int>(row.size());
    for (int c = 0; c < columns;) {
        if (!IsLetter(row[c])) {
            ++c;
            continue;
        }
        int start = c;
        while (c < columns && IsLetter(row[c]))
            ++c;
        runs.emplace_back(start, c - 1);
    }
    return runs;
}

// The first and the last column of the bottom row that hold a letter; both -1 on an empty row.
std::pair<int, int> BottomLetterSpan(const LetterMatrix& matrix, int constrow, int constcolumn) {
    const auto& bottom = matrix[constrow - 1];
    int first = -1;
    int last = -1;
    for (int c = 0; c < constcolumn; ++c) {
        if (IsLetter(bottom[c])) {
            if (first < 0)
                first = c;
            last = c;
        }
    }
    return {first, last};
}

// Only the bottom row is measured, since no letter can stand over an empty bottom cell. Letters in
// columns 4 to 6 of 7 leave 4 columns free on the left and 0 on the right: d is 4, shift is 2, and
// they move to columns 2 to 4. A difference of 1 cannot be improved.
void RecentreMatrix(LetterMatrix& matrix, int constrow, int constcolumn) {
    auto [first, last] = BottomLetterSpan(matrix, constrow, constcolumn);
    if (first < 0)
        return;
    int left = first;
    int right = constcolumn - 1 - last;
    int d = left - right;
    if (d >= -1 && d <= 1)
        return;
    int shift = d / 2;
    for (auto& row : matrix) {
        if (d >= 2) {
            // Each loop starts at the side the letters move toward, so a cell is read before it is
            // overwritten.
            for (int j = 0; j <= constcolumn - shift - 1; ++j)
                row[j] = row[j + shift];
            for (int j = constcolumn - shift; j < constcolumn; ++j)
                row[j] = EMPTY;
        } else {
            for (int j = constcolumn - 1; j >= -shift; --j)
                row[j] = row[j + shift];
            for (int j = 0; j < -shift; ++j)
                row[j] = EMPTY;
        }
    }
}

} // namespace

void GenerateLetterMatrix::Recentre(LetterMatrix& matrix, int constrow, int constcolumn) {
    RecentreMatrix(matrix, constrow, constcolumn);
}

// Maps one random byte to a whole number from minimum to maximum, both included. The tiny
// subtraction keeps byte 255 from yielding maximum + 1, and the max with 0 keeps byte 0 from
// falling below the minimum. When the maximum is one below the minimum the factor is 0 and the
// minimum comes back; CalculateVerticalBetween meets this case with a run of one letter.
int GenerateLetterMatrix::Between(int minimumValue, int maximumValue) {
    std::uint8_t b = SharedSource()->NextByte();
    double r = std::max(0.0, b / 255.0 - 0.00000000001);
    return static_cast<int>(std::floor(r * (maximumValue - minimumValue + 1))) + minimumValue;
}

// Returns the previous source so a caller can put it back later. Null installs a fresh
// CryptoRandomBytes.
std::shared_ptr<RandomByteSource>
GenerateLetterMatrix::SetRandomSource(std::shared_ptr<RandomByteSource> source) {
    if (!source)
        source = std::make_shared<CryptoRandomBytes>();
    std::swap(SharedSource(), source);
    return source;
}

// Bad input throws before any cell is laid, but a later word that finds no room is only logged and
// is absent from the result. The outcome depends on the order of the random draws, so moving or
// adding a call to Between changes the board a given source produces.
LetterMatrix GenerateLetterMatrix::Generate(const std::vector<std::string>& kelimeler, int constrow,
                                            int constcolumn) {
    if (constrow < 1 || constcolumn < 1)
        throw std::invalid_argument("board size " + std::to_string(constrow) + "x" +
                                    std::to_string(constcolumn) + " has no cells");
    if (kelimeler.empty() || kelimeler.size() > MAX_WORDS)
        throw std::invalid_argument("cannot lay " + std::to_string(kelimeler.size()) +
                                    " words (1 to 14 are possible)");
    std::vector<Word> words;
    for (const std::string& text : kelimeler) {
        auto letters = utf8::Split(text);
        if (!letters || letters->empty())
            throw std::invalid_argument("the word \"" + text + "\" is empty or not UTF-8");
        if (std::find(letters->begin(), letters->end(), EMPTY) != letters->end())
            throw std::invalid_argument("the word \"" + text + "\" holds 0, the empty-cell mark");
        words.push_back(std::move(*letters));
    }
    if (Length(words[0]) > constcolumn)
        throw std::invalid_argument("the first word \"" + kelimeler[0] + "\" is wider than " +
                                    std::to_string(constcolumn) + " columns");

    LetterMatrix matrix(constrow, std::vector<std::string>(constcolumn, EMPTY));
    // A word of 4 letters on 7 columns starts at (7 - 4) / 2 = 1.
    int start = (constcolumn - Length(words[0])) / 2;
    for (int i = 0; i < Length(words[0]); ++i)
        matrix[constrow - 1][start + i] = words[0][i];

    int cap = REVERSAL_CAP[words.size()];
    int reversed = 0;
    for (std::size_t i = 1; i < words.size(); ++i) {
        Word word = words[i];
        // True for bytes 205 to 255, about one word in five. Once the cap is reached no byte is
        // drawn for this test.
        if (reversed < cap && Between(1, 5) == 5) {
            std::reverse(word.begin(), word.end());
            ++reversed;
        }
        if (Between(0, 1) == 1)
            CalculateVertical(word, 0, matrix, constrow, constcolumn);
        else
            CalculateHorizontal(word, 0, matrix, constrow, constcolumn);
    }
    Recentre(matrix, constrow, constcolumn);
    return matrix;
}

// The attempt number keeps the fallbacks finite: 0 may still switch to the other direction, which
// then runs with 1 and may only turn to the last resort.
void GenerateLetterMatrix::CalculateVertical(const Word& word, int attempt, LetterMatrix& matrix,
                                             int constrow, int constcolumn) {
    int bas, son;
    BottomRun(matrix, constrow, constcolumn, bas, son);
    if (Between(0, 1) == 1)
        CalculateVerticalBetween(word, bas, son, attempt, matrix, constrow, constcolumn);
    else
        CalculateVerticalNotBetween(word, bas, son, attempt, matrix, constrow, constcolumn);
}

// Opens a new column inside the bottom run and stands the word there, pushing the columns right of
// it outward, or those left of it when the run already touches the right edge. With neither side
// free, or a word that is too tall, it uses an existing column instead.
void GenerateLetterMatrix::CalculateVerticalBetween(const Word& word, int bas, int son, int attempt,
                                                    LetterMatrix& matrix, int constrow,
                                                    int constcolumn) {
    // A word taller than the board cannot stand in a new column; try the other ways.
    bool fits = Length(word) <= constrow;
    if (fits && son < constcolumn - 1) {
        int column = Between(bas + 1, son);
        PlaceVertical(constrow - 1, column, +1, word, matrix, constrow, constcolumn);
    } else if (fits && bas >= 1) {
        int column = Between(bas, son - 1);
        PlaceVertical(constrow - 1, column, -1, word, matrix, constrow, constcolumn);
    } else {
        CalculateVerticalNotBetween(word, bas, son, attempt, matrix, constrow, constcolumn);
    }
}

void GenerateLetterMatrix::CalculateVerticalNotBetween(const Word& word, int bas, int son,
                                                       int attempt, LetterMatrix& matrix,
                                                       int constrow, int constcolumn) {
    int length = Length(word);
    int column = Between(bas, son);
    int h = FreeHeight(matrix, column, constrow);
    if (h >= length) {
        // The row is where the word's last letter goes: h - 1 sets it on top of the stack,
        // constrow - 1 slips it under the whole stack, and rows between split the stack.
        PlaceVertical(Between(h - 1, constrow - 1), column, 0, word, matrix, constrow, constcolumn);
        return;
    }
    for (int c = bas; c <= son; ++c) {
        h = FreeHeight(matrix, c, constrow);
        if (h >= length) {
            PlaceVertical(Between(h - 1, constrow - 1), c, 0, word, matrix, constrow, constcolumn);
            return;
        }
    }
    if (attempt == 0)
        CalculateHorizontal(word, 1, matrix, constrow, constcolumn);
    else
        TryPlaceVerticalIfAnyFreeColumn(word, matrix, constrow, constcolumn);
}

void GenerateLetterMatrix::CalculateHorizontal(const Word& word, int attempt, LetterMatrix& matrix,
                                               int constrow, int constcolumn) {
    int length = Length(word);
    int last = constrow - 1;
    auto cannotPlace = [&] {
        if (attempt == 0)
            CalculateVertical(word, 1, matrix, constrow, constcolumn);
        else
            TryPlaceVerticalIfAnyFreeColumn(word, matrix, constrow, constcolumn);
    };
    if (length > constcolumn) {
        cannotPlace();
        return;
    }

    int row = last;
    // Finds the highest row with a run wide enough to carry the word. Every row below it has such
    // a run too, because columns have no holes, so any row from r - 1 down to the floor will do.
    // Without one, the word goes on the bottom row.
    for (int r = 1; r <= last; ++r) {
        auto runs = Runs(matrix[r]);
        bool supports = std::any_of(runs.begin(), runs.end(), [&](const auto& run) {
            return run.second - run.first + 1 >= length;
        });
        if (supports) {
            row = Between(r - 1, last);
            break;
        }
    }

    int lo, hi, rightEnd;
    if (row < last) {
        std::pair<int, int> window{-1, -1};
        for (const auto& run : Runs(matrix[row + 1]))
            if (run.second - run.first + 1 >= length)
                window = run;
        lo = window.first;
        // A run over columns 2 to 6 and a word of 3 allow starts from 2 to 4.
        hi = window.second + 1 - length;
        rightEnd = window.second;
    } else {
        auto [first, lastLetter] = BottomLetterSpan(matrix, constrow, constcolumn);
        rightEnd = std::min(lastLetter + 2, constcolumn - 1);
        if (first < 2) {
            lo = 0;
        } else {
            // Prefers a start two columns left of the letters and moves further left until the
            // word fits. With 7 columns, first = 3 and 7 letters, start 1 would end past the edge,
            // so 0 is taken.
            lo = first;
            for (int i = 2; i <= first; ++i) {
                if (first - i + length <= constcolumn) {
                    lo = first - i;
                    break;
                }
            }
        }
        hi = std::max(rightEnd - length, 0);
    }

    bool anyFull = false;
    for (int c = 0; c < constcolumn && !anyFull; ++c)
        anyFull = IsFullColumn(matrix, c, constrow);
    if (anyFull) {
        // Laying a word lifts the letters above it by one, which a full column has no room for, so
        // full columns act as walls. With lo 0, rightEnd 6, a word of 3 and column 2 full, the
        // walls are -1, 2 and 7: the first gap has only 2 columns, the second gives lo = 3 and hi
        // = 7 - 3 = 4.
        std::vector<int> barriers{lo - 1};
        for (int c = lo; c <= rightEnd; ++c)
            if (IsFullColumn(matrix, c, constrow))
                barriers.push_back(c);
        barriers.push_back(rightEnd + 1);
        bool found = false;
        for (std::size_t i = 0; i + 1 < barriers.size(); ++i) {
            int a = barriers[i];
            int b = barriers[i + 1];
            if (b - a > length) {
                lo = a + 1;
                hi = b - length;
                found = true;
                break;
            }
        }
        if (!found) {
            cannotPlace();
            return;
        }
    }

    int column = Between(lo, hi);
    if (column < 0 || column + length > constcolumn) {
        cannotPlace(); // only outside the generator's input limits
        return;
    }
    PlaceHorizontal(row, column, word, matrix, constrow, constcolumn);
}

void GenerateLetterMatrix::TryPlaceVerticalIfAnyFreeColumn(const Word& word, LetterMatrix& matrix,
                                                           int constrow, int constcolumn) {
    // An empty bottom cell means the whole column is empty, so only the word's length against the
    // board height is left to check. The column must touch a letter so that the word joins the
    // others.
    const auto& bottom = matrix[constrow - 1];
    int column = -1;
    if (constcolumn >= 3) {
        for (int i = 0; i <= constcolumn - 3; ++i) {
            if (!IsLetter(bottom[i]) && IsLetter(bottom[i + 1])) {
                column = i;
                break;
            }
        }
    }
    if (column < 0 && constcolumn >= 2) {
        for (int k = constcolumn - 1; k >= 1; --k) {
            if (!IsLetter(bottom[k]) && IsLetter(bottom[k - 1])) {
                column = k;
                break;
            }
        }
    }
    int length = Length(word);
    if (column >= 0 && length <= constrow) {
        for (int i = 0; i < length; ++i)
            matrix[constrow - length + i][column] = word[i];
        return;
    }
    DebugLog("***** BULUNMAYAN KELİME ******");
    DebugLog(utf8::Join(word) + " KELİMESİ İÇİN HİÇ YER BULAMADIM");
    DebugLog("***** BULUNMAYAN KELİME ******");
}

// Position 0 inserts the word into an existing column with its last letter at row; the caller must
// have checked that length cells are free. Otherwise a new column is opened at column, the sign
// gives the side that is pushed away, and row is not used.
void GenerateLetterMatrix::PlaceVertical(int row, int column, int position, const Word& word,
                                         LetterMatrix& matrix, int constrow, int constcolumn) {
    int length = Length(word);
    if (position == 0) {
        int top = constrow;
        for (int r = 0; r < constrow; ++r) {
            if (IsLetter(matrix[r][column])) {
                top = r;
                break;
            }
        }
        // With 6 rows, letters in rows 4 and 5, a word of 3 and row 4, the letter in row 4 moves
        // to row 1, the word fills rows 2 to 4 and row 5 stays. Going downward reads each cell
        // before it is overwritten.
        for (int r = top; r <= row; ++r)
            matrix[r - length][column] = matrix[r][column];
        for (int i = 0; i < length; ++i)
            matrix[row - length + 1 + i][column] = word[i];
        return;
    }
    for (auto& cells : matrix) {
        // The outermost column on the pushed side is overwritten, which is why the caller tests
        // son or bas before choosing the sign.
        if (position > 0) {
            for (int c = constcolumn - 2; c >= column; --c)
                cells[c + 1] = cells[c];
        } else {
            for (int c = 1; c <= column; ++c)
                cells[c - 1] = cells[c];
        }
        cells[column] = EMPTY;
    }
    for (int i = 0; i < length; ++i)
        matrix[constrow - length + i][column] = word[i];
}

void GenerateLetterMatrix::PlaceHorizontal(int row, int column, const Word& word,
                                           LetterMatrix& matrix, int, int) {
    for (int i = 0; i < Length(word); ++i) {
        int c = column + i;
        // Lifts everything from row upward by one cell and drops what was in row 0, so no column
        // under the word may be full.
        for (int r = 1; r <= row; ++r)
            matrix[r - 1][c] = matrix[r][c];
        matrix[row][c] = word[i];
    }
}

// Joins the cells row by row from the top, empty ones as "0": rows 0A0 and BCD give "0A0BCD".
std::string FlattenMatrix(const LetterMatrix& matrix) {
    std::string text;
    for (const auto& row : matrix)
        for (const auto& cell : row)
            text += cell;
    return text;
}
