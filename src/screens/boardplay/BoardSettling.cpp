#include "board/BoardRules.h"
#include "board/RunSearch.h"
#include "engine/DebugLog.h"
#include "engine/Tweens.h"
#include "screens/ControllerContext.h"
#include "screens/boardplay/BoardPlay.h"

#include <algorithm>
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
        LetterClass& tile = *LetterButton[board.ApplyMove(move)];
        // Falling tiles pass in front of the found ones, which stay a moment before they vanish.
        tile.view->SetAsLastSibling();
        Tweens::Move(tweens, *tile.view, {0, letterstransformy[to]}, 0.15f, Axes::Y)
            .SetDelay(0.5f)
            .OnComplete([this] { movebitti = 1; });
    }
    return !moves.empty();
}

void BoardPlay::CheckEmptyColumn() {
    LetterGrid grid = board.Occupancy();
    for (const TileMove& move : ::CheckEmptyColumn(grid)) {
        int dst = move.to.row * board.constcolumn + move.to.column;
        LetterClass& tile = *LetterButton[board.ApplyMove(move)];
        Tweens::Move(context.engine.tweens, *tile.view, {letterstransformx[dst], 0}, 0.15f, Axes::X)
            .SetDelay(0.5f);
    }
}

void BoardPlay::CheckAtLeastOneWord() {
    LetterGrid grid = CurrentLetterGrid();
    if (FindRemainingWord(grid, board.kalanKelimeler, MinimumRunLength(context.user_language)))
        return;
    DebugLog("hiç kelime bulamadım.");
    ShuffleMatrix();
}

void BoardPlay::ShuffleMatrix() {
    gLM = std::make_unique<GenerateLetterMatrix>();
    LetterMatrix matrix;
    try {
        matrix = gLM->Generate(board.kalanKelimeler, board.constrow, board.constcolumn);
    } catch (const std::invalid_argument& error) {
        DebugLog(std::string("ShuffleMatrix: ") + error.what() + "; the board stays as it is");
        return;
    }
    board.o_lettersToType.clear();
    for (const auto& row : matrix)
        for (const auto& cell : row)
            board.o_lettersToType.push_back(cell == "0" ? "" : cell);
    DisableAll();
    if (hooks.searchInvalidated)
        hooks.searchInvalidated(false);
    StartLevelRoutine(GetGrid(0.8f), "GetGrid");
}

void BoardPlay::ReshuffleBoard() {
    Shuffle(board.kalanKelimeler, context.rng);
    ShuffleMatrix();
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
