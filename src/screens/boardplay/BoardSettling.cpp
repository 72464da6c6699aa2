#include "board/BoardRules.h"
#include "board/ClearSolver.h"
#include "board/RunSearch.h"
#include "content/Utf8.h"
#include "engine/DebugLog.h"
#include "engine/Tweens.h"
#include "screens/ControllerContext.h"
#include "screens/boardplay/BoardPlay.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

bool BoardPlay::RemoveFoundWord(int height, int width) {
    TweenManager& tweens = context.engine.tweens;
    // The grid as gravity sees it: every cell a tile stands in, before the word vanishes.
    LetterGrid grid = board.Occupancy();

    for (int cell : board.checkButtonid) {
        LetterClass* tile = TileInCell(cell);
        if (!tile)
            continue;
        Tweens::FadeGroupAlpha(tweens, *tile->view, 0, 0).SetDelay(0.7f);
        Tweens::Scale(tweens, *tile->view, 0, 0).SetDelay(0.7f);
        tile->Entry().Buttonid = -1;
        Tweens::FadeGroupAlpha(tweens, *tile->LetterButton, 0, 0.2f);
        board.holdrealid[cell] = -1;
    }

    const int constcolumn = board.constcolumn;
    int m = *std::min_element(board.checkButtonid.begin(), board.checkButtonid.end());
    WordRun run;
    run.start = {m / constcolumn, m % constcolumn};
    run.rowStep = height > 1 ? 1 : 0;
    run.columnStep = height > 1 ? 0 : 1;
    run.length = height > 1 ? height : width;
    std::vector<TileMove> moves = ::RemoveFoundWord(grid, run);

    for (const TileMove& move : moves) {
        int to = move.to.row * constcolumn + move.to.column;
        int index = board.ApplyMove(move);
        LetterClass& tile = *LetterButton[index];
        // Falling tiles pass in front of the found ones, which stay a moment before they vanish.
        tile.view->SetAsLastSibling();
        Tweens::Move(tweens, *tile.view, {0, letterstransformy[to]}, 0.15f, Axes::Y)
            .SetDelay(0.5f)
            .SetId(MoveId(index))
            .OnComplete([this] { movebitti = 1; });
    }
    return !moves.empty();
}

void BoardPlay::CheckEmptyColumn() {
    LetterGrid grid = board.Occupancy();
    for (const TileMove& move : ::CheckEmptyColumn(grid)) {
        int dst = move.to.row * board.constcolumn + move.to.column;
        int index = board.ApplyMove(move);
        LetterClass& tile = *LetterButton[index];
        Tweens::Move(context.engine.tweens, *tile.view, {letterstransformx[dst], 0}, 0.15f, Axes::X)
            .SetDelay(0.5f)
            .SetId(MoveId(index));
    }
}

void BoardPlay::CheckAtLeastOneWord() {
    LetterGrid grid = CurrentLetterGrid();
    if (FindRemainingWord(grid, board.kalanKelimeler, MinimumRunLength(context.user_language)))
        return;
    DebugLog("hiç kelime bulamadım.");
    ShuffleMatrix(false);
}

namespace {

// New layouts tried before a shuffle gives up: the generator leaves out a word it finds no
// place for, and a board without one of the remaining words could never be finished.
constexpr int LAYOUT_TRIES = 8;
// Boards the clearing proof may visit; generated boards are proved within a few dozen.
constexpr std::size_t PROOF_BUDGET = 20000;

std::vector<std::string> LettersOf(const std::vector<std::string>& words) {
    std::vector<std::string> letters;
    for (const std::string& word : words)
        if (auto split = utf8::Split(word))
            letters.insert(letters.end(), split->begin(), split->end());
    std::sort(letters.begin(), letters.end());
    return letters;
}

// Whether the board holds exactly the words' letters and play can empty it. The generator
// stacks words so that a later find closes an earlier word's gap: a word need not lie straight
// before the others are found, only when its turn comes.
bool HoldsEveryWord(const LetterMatrix& matrix, const std::vector<std::string>& words,
                    int minimumRunLength) {
    std::vector<std::string> onBoard;
    for (const auto& row : matrix)
        for (const auto& cell : row)
            if (!IsEmptyCell(cell))
                onBoard.push_back(cell);
    std::sort(onBoard.begin(), onBoard.end());
    if (onBoard != LettersOf(words))
        return false;
    ClearResult proof = SolveBoard(matrix, words, minimumRunLength, PROOF_BUDGET);
    return proof.cleared || proof.gaveUp;
}

} // namespace

bool BoardPlay::ShuffleMatrix(bool reorder) {
    std::vector<std::string>& words = board.kalanKelimeler;
    const std::vector<std::string> order = words;
    int minimumRun = MinimumRunLength(context.user_language);
    std::optional<LetterMatrix> matrix;
    for (int attempt = 0; attempt < LAYOUT_TRIES && !matrix; ++attempt) {
        // A regeneration keeps the words' order while it can; an order the generator cannot
        // lay is changed after half the tries.
        if (reorder || attempt >= LAYOUT_TRIES / 2)
            Shuffle(words, context.rng);
        gLM = std::make_unique<GenerateLetterMatrix>();
        try {
            LetterMatrix laid = gLM->Generate(words, board.constrow, board.constcolumn);
            if (HoldsEveryWord(laid, words, minimumRun))
                matrix = std::move(laid);
            else
                DebugLog("ShuffleMatrix: the new board lacks a word or cannot be cleared; laying "
                         "the words out again");
        } catch (const std::invalid_argument& error) {
            // Some refusals depend on the order (a first word wider than the board).
            DebugLog(std::string("ShuffleMatrix: ") + error.what());
        }
    }
    if (!matrix) {
        words = order;
        DebugLog("ShuffleMatrix: no new board holds every remaining word; the board stays as it "
                 "is");
        return false;
    }
    board.o_lettersToType.clear();
    for (const auto& row : *matrix)
        for (const auto& cell : row)
            board.o_lettersToType.push_back(cell == "0" ? "" : cell);
    DisableAll();
    if (hooks.searchInvalidated)
        hooks.searchInvalidated(false);
    StartLevelRoutine(GetGrid(0.8f), "GetGrid");
    return true;
}

bool BoardPlay::ReshuffleBoard() {
    return ShuffleMatrix(true);
}

void BoardPlay::CheckSettled() {
    if (movebitti != 1)
        return;
    movebitti = 0;
    if (hooks.boardSettled)
        hooks.boardSettled();
    if (!board.kalanKelimeler.empty()) {
        CheckEmptyColumn();
        CheckAtLeastOneWord();
        StartLevelRoutine(SaveLevel(), "SaveLevel");
    } else if (hooks.levelCleared) {
        hooks.levelCleared();
    }
}
