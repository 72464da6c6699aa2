/*
 * Searches for a board that passes the level checks by trying seeds and sizes in a fixed order.
 * The size comes from the source or from the curve, enlarged to suit the words, and word lists
 * that cannot work are turned away before anything is laid. Each attempt then lays a board under
 * the lock and checks it outside the lock. The first board without problems is returned; if a size
 * runs out of attempts, the board grows by one step, unless the source fixed its size.
 */
#include "LevelLayer.h"

#include "DifficultyCurve.h"
#include "LevelRules.h"
#include "TutorialWord.h"
#include "content/GenerateLetterMatrix.h"
#include "content/RandomBytes.h"
#include "content/Utf8.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace {

// At most this share of the cells is filled before a board is tried.
constexpr double START_FILL = 0.7;
// Attempts with different seeds on one board size before a larger board is tried.
constexpr int VARIANTS_PER_SIZE = 8;
// On the last size there is nothing larger to fall back on: try much harder.
constexpr int VARIANTS_LAST_SIZE = 256;

// The generator draws from one source shared by the whole program, so boards are laid one at
// a time; checking them runs in parallel.
std::mutex generatorLock;

// Installs a seeded source for its lifetime and puts the previous one back on destruction, also
// when the generator throws. The source is program-wide, so generatorLock must be held throughout.
// Copying is disabled because a copy would restore a second time.
class ScopedSource {
public:
    explicit ScopedSource(std::uint64_t seed)
        : previous(
              GenerateLetterMatrix::SetRandomSource(std::make_shared<SeededRandomBytes>(seed))) {}
    ~ScopedSource() { GenerateLetterMatrix::SetRandomSource(std::move(previous)); }
    ScopedSource(const ScopedSource&) = delete;
    ScopedSource& operator=(const ScopedSource&) = delete;

private:
    std::shared_ptr<RandomByteSource> previous;
};

LetterMatrix Lay(const std::vector<std::string>& words, int rows, int columns, std::uint64_t seed) {
    // The lock must be declared before the source: locals are destroyed in reverse order, so the
    // old source is back before another thread can enter.
    std::lock_guard lock(generatorLock);
    ScopedSource source(seed);
    return GenerateLetterMatrix().Generate(words, rows, columns);
}

std::string SizeText(int rows, int columns) {
    return std::to_string(rows) + "x" + std::to_string(columns);
}

} // namespace

std::pair<int, int> CurveSize(int curveLevel) {
    double progress = BoardProgress(curveLevel);
    // Before the caps, progress 0 gives 4x5, 0.5 gives 6x8 (2.5 rounds up to 3) and 1 gives 8x10.
    int rows = 4 + static_cast<int>(std::lround(4 * progress));
    int columns = 5 + static_cast<int>(std::lround(5 * progress));
    return {std::min(rows, MAX_ROWS), std::min(columns, MAX_COLUMNS)};
}

bool GrowSize(int& rows, int& columns) {
    // Compares columns / MAX_COLUMNS with rows / MAX_ROWS without fractions, so the side further
    // from its maximum grows and a tie widens the board. A side at its maximum leaves the step to
    // the other; false means both are there, with the sizes unchanged.
    bool widen = columns * MAX_ROWS <= rows * MAX_COLUMNS;
    if (widen && columns < MAX_COLUMNS)
        ++columns;
    else if (rows < MAX_ROWS)
        ++rows;
    else if (columns < MAX_COLUMNS)
        ++columns;
    else
        return false;
    return true;
}

std::pair<int, int> StartSize(int curveLevel, int letters, int longestWord) {
    auto [rows, columns] = CurveSize(curveLevel);
    // Widens until the longest word fits in a row, but never past the widest board.
    while (columns < std::min(longestWord, MAX_COLUMNS))
        ++columns;
    // 30 letters are too many for 6x7 (0.7 * 42 = 29.4) but fit 6x8 (33.6). On the largest board
    // the loop ends even if the share is exceeded.
    while (letters > START_FILL * rows * columns && GrowSize(rows, columns)) {
    }
    return {rows, columns};
}

std::uint64_t LevelSeed(std::string_view language, std::string_view list, int number, int rows,
                        int columns, int variant) {
    // FNV-1a over a text that names the attempt: stable across machines and runs.
    std::string name = std::string(language) + "/" + std::string(list) + "/" +
                       std::to_string(number) + "/" + SizeText(rows, columns) + "/" +
                       std::to_string(variant);
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

LaidLevel LayLevel(const SourceLevel& source, std::string_view language, std::string_view list,
                   int number, int curveLevel, const std::optional<std::string>& forwardWord) {
    LaidLevel laid;
    laid.logo.words = source.words;
    laid.logo.subject = source.subject;
    laid.logo.level = number;

    int letters = 0;
    int longest = 0;
    for (const std::string& word : source.words) {
        int length = static_cast<int>(utf8::Length(word).value_or(0));
        letters += length;
        longest = std::max(longest, length);
    }
    bool fixed = source.rows.has_value();
    auto [rows, columns] =
        fixed ? std::pair{*source.rows, *source.columns} : StartSize(curveLevel, letters, longest);

    // A fixed board holds the words to its own width; otherwise the widest board counts, because
    // the size may still grow.
    auto problems = WordProblems(source.words, language, fixed ? columns : MAX_COLUMNS);
    if (!fixed && letters > MAX_ROWS * MAX_COLUMNS)
        problems.push_back(std::to_string(letters) + " letters do not fit on the largest board, " +
                           SizeText(MAX_ROWS, MAX_COLUMNS));
    if (fixed && letters > rows * columns)
        problems.push_back(std::to_string(letters) + " letters do not fit on a " +
                           SizeText(rows, columns) + " board");
    if (!problems.empty()) {
        laid.problems = std::move(problems);
        return laid;
    }

    std::string lastProblem;
    for (;;) {
        // The next size is worked out on copies first, because the number of attempts depends on
        // whether there is one.
        int growRows = rows;
        int growColumns = columns;
        bool last = fixed || !GrowSize(growRows, growColumns);
        int variants = last ? VARIANTS_LAST_SIZE : VARIANTS_PER_SIZE;
        if (letters <= rows * columns) {
            for (int variant = 0; variant < variants; ++variant) {
                ++laid.attempts;
                LetterMatrix matrix =
                    Lay(source.words, rows, columns,
                        LevelSeed(language, list, number, rows, columns, variant));
                // Overwritten by each attempt, so after a failure the logo still holds the last
                // board tried; empty problems are what mark success.
                laid.logo.generated_set = FlattenMatrix(matrix);
                laid.logo.row = rows;
                laid.logo.column = columns;
                auto boardProblems = BoardProblems(laid.logo, language);
                // The reading direction is tested only on a board that passed everything else.
                if (boardProblems.empty() && forwardWord &&
                    !ReadsForwards(GridOf(laid.logo), *forwardWord))
                    boardProblems.push_back("\"" + *forwardWord +
                                            "\" does not read forwards (left to right or top "
                                            "down)");
                if (boardProblems.empty())
                    return laid;
                lastProblem = boardProblems.front();
            }
        }
        if (last)
            break;
        rows = growRows;
        columns = growColumns;
    }
    // Two sizes that fail before the last one give 8 + 8 + 256 = 272 attempts. Only the first
    // problem of the final attempt is quoted.
    laid.problems.push_back("no clearable board after " + std::to_string(laid.attempts) +
                            " attempts up to " + SizeText(laid.logo.row, laid.logo.column) +
                            " (last: " + lastProblem + ")");
    return laid;
}
