/*
 * Judges a level's words and its laid board and returns readable messages, an empty list meaning
 * nothing was found. The word check goes through the whole list and reports at most one problem
 * per word, besides one for the number of words. The board check runs in stages, from grid shape
 * over alphabet and letter counts to settling and the solver, and returns at the first stage that
 * fails, because each later stage relies on the earlier ones. The grid it works on comes from the
 * record's text, and an empty grid is the sign that text and size disagree.
 */
#include "LevelRules.h"

#include "board/ClearSolver.h"
#include "board/RunSearch.h"
#include "content/Alphabet.h"
#include "content/GenerateLetterMatrix.h"
#include "content/Utf8.h"

#include <map>

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The first character of `word` outside the alphabet, or nothing.
std::optional<std::string> ForeignLetter(const Alphabet& alphabet, std::string_view word) {
    auto letters = utf8::Split(word);
    // Text that cannot be split gives the same answer as a clean word, so a caller has to test for
    // valid UTF-8 first, as WordProblems does with utf8::Length.
    if (!letters)
        return std::nullopt;
    for (const std::string& letter : *letters) {
        auto decoded = utf8::Decode(letter);
        // A piece that does not decode to exactly one code point counts as foreign, so the
        // alphabet is asked about single code points only.
        if (!decoded || decoded->size() != 1 || !alphabet.Contains((*decoded)[0]))
            return letter;
    }
    return std::nullopt;
}

// Lists letters in the map's order and adds a count only above one: A twice and B once give "A x2
// B".
std::string LetterList(const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [letter, count] : counts) {
        if (!text.empty())
            text += " ";
        text += letter;
        if (count > 1)
            text += " x" + std::to_string(count);
    }
    return text;
}

} // namespace

std::vector<std::string> WordProblems(const std::vector<std::string>& words,
                                      std::string_view language, int columns) {
    std::vector<std::string> problems;
    auto alphabet = Alphabet::ForLanguage(language);
    // A wrong number of words does not end the check; the words themselves are still examined
    // below.
    if (words.empty() || words.size() > static_cast<std::size_t>(GenerateLetterMatrix::MAX_WORDS))
        problems.push_back("has " + std::to_string(words.size()) + " words; 1 to " +
                           std::to_string(GenerateLetterMatrix::MAX_WORDS) + " are possible");
    int shortest = MinimumRunLength(language);
    for (const std::string& word : words) {
        auto length = utf8::Length(word);
        if (!length) {
            problems.push_back("the word " + Quoted(word) + " is not valid UTF-8");
            continue;
        }
        // Tested before the alphabet, so that a comma gets its own message.
        if (word.find(',') != std::string::npos) {
            problems.push_back("the word " + Quoted(word) + " contains \",\"");
            continue;
        }
        if (word.empty()) {
            problems.push_back("a word is empty");
            continue;
        }
        if (auto letter = ForeignLetter(*alphabet, word)) {
            problems.push_back("the word " + Quoted(word) + " has " + Quoted(*letter) +
                               ", which is not a letter of the " + std::string(language) +
                               " board alphabet");
            continue;
        }
        if (static_cast<int>(*length) < shortest)
            problems.push_back("the word " + Quoted(word) + " is shorter than " +
                               std::to_string(shortest) + " letters");
        else if (static_cast<int>(*length) > columns)
            problems.push_back("the word " + Quoted(word) + " has " + std::to_string(*length) +
                               " letters, more than the board's " + std::to_string(columns) +
                               " columns");
    }
    return problems;
}

LetterGrid GridOf(const Logo& logo) {
    auto cells = utf8::Split(logo.generated_set).value_or(std::vector<std::string>{});
    LetterGrid grid;
    // The sign test comes before the casts, since a negative size would wrap to a huge unsigned
    // number. Text that could not be split has become zero cells and fails the size comparison
    // here.
    if (logo.row < 1 || logo.column < 1 ||
        cells.size() != static_cast<std::size_t>(logo.row) * static_cast<std::size_t>(logo.column))
        return grid;
    // The text is row by row: with 4 columns, row 1 takes cells 4 to 7.
    for (int r = 0; r < logo.row; ++r)
        grid.emplace_back(cells.begin() + r * logo.column, cells.begin() + (r + 1) * logo.column);
    return grid;
}

std::vector<std::string> BoardProblems(const Logo& logo, std::string_view language) {
    std::vector<std::string> problems;
    LetterGrid grid = GridOf(logo);
    if (grid.empty()) {
        problems.push_back(
            "\"generated_set\" does not hold row x column = " + std::to_string(logo.row) + "x" +
            std::to_string(logo.column) + " characters");
        return problems;
    }
    auto alphabet = Alphabet::ForLanguage(language);
    std::map<std::string, int> onBoard;
    for (const auto& row : grid) {
        for (const auto& cell : row) {
            // Empty cells stay out of the counts, which are compared with the letters of the
            // words.
            if (cell == EMPTY_CELL)
                continue;
            if (ForeignLetter(*alphabet, cell)) {
                problems.push_back("the board holds " + Quoted(cell) +
                                   ", which is neither \"0\" "
                                   "nor a letter of the " +
                                   std::string(language) + " alphabet");
                return problems;
            }
            ++onBoard[cell];
        }
    }
    std::map<std::string, int> inWords;
    for (const std::string& word : logo.words)
        for (const std::string& letter : utf8::Split(word).value_or(std::vector<std::string>{}))
            ++inWords[letter];
    // Compares letters with their counts. For the words CAT and TAR, a board with A x2, C and T x3
    // gives "missing R; extra T".
    if (onBoard != inWords) {
        std::map<std::string, int> extra;
        std::map<std::string, int> missing;
        for (const auto& [letter, count] : onBoard)
            if (int words = inWords.count(letter) ? inWords[letter] : 0; count > words)
                extra[letter] = count - words;
        for (const auto& [letter, count] : inWords)
            if (int board = onBoard.count(letter) ? onBoard[letter] : 0; count > board)
                missing[letter] = count - board;
        std::string detail;
        if (!missing.empty())
            detail += "missing " + LetterList(missing);
        if (!extra.empty())
            detail += std::string(detail.empty() ? "" : "; ") + "extra " + LetterList(extra);
        problems.push_back("the board does not hold exactly the letters of its words (" + detail +
                           ")");
        return problems;
    }
    if (!IsSettled(grid)) {
        problems.push_back("the board has a tile above an empty cell or an empty column between "
                           "occupied ones");
        return problems;
    }
    ClearResult result = SolveBoard(grid, logo.words, MinimumRunLength(language));
    // Giving up is tested first because it leaves open whether the board can be cleared.
    if (result.gaveUp)
        problems.push_back("the solver gave up after " + std::to_string(result.statesVisited) +
                           " boards without clearing this one");
    else if (!result.cleared)
        problems.push_back("the board cannot be cleared: no order of finding the words as "
                           "straight runs empties it");
    return problems;
}
