/*
 * Applies the board rules to the game screen's tiles and deals a new board when no word is left to
 * swipe. RemoveFoundWord and CheckEmptyColumn build an occupancy grid from holdrealid, let the
 * free functions of the same names settle it, and replay the moves on the tiles. The cell maps
 * change at once while the tweens catch up later, so later steps must read the maps and not the
 * views. CheckAtLeastOneWord and ShuffleButtonClick both lead to ShuffleMatrix, which replaces the
 * letters and starts the GetGrid routine.
 */
#include "board/BoardRules.h"
#include "board/RunSearch.h"
#include "content/Utf8.h"
#include "engine/DebugLog.h"
#include "engine/Tweens.h"
#include "screens/GamePage.h"

#include <algorithm>
#include <stdexcept>

std::vector<std::vector<std::string>> GamePage::CurrentLetterGrid() const {
    LetterGrid grid(constrow, std::vector<std::string>(constcolumn, std::string(EMPTY_CELL)));
    for (int cell = 0; cell < static_cast<int>(holdrealid.size()); ++cell) {
        int tile = holdrealid[cell];
        if (tile >= 0 && LetterButton[tile]->Buttonid != -1 &&
            !LetterButton[tile]->Letter().empty())
            grid[cell / constcolumn][cell % constcolumn] = LetterButton[tile]->Letter();
    }
    return grid;
}

// Needs a non-empty checkButtonid whose cells form one straight run, with height and width counted
// in cells. Returns whether any tile falls; when none does, no tween here sets movebitti, so the
// caller has to go by the result.
bool GamePage::RemoveFoundWord(int height, int width) {
    // The grid as gravity sees it: every cell a tile stands in, before the word vanishes.
    LetterGrid grid(constrow, std::vector<std::string>(constcolumn, std::string(EMPTY_CELL)));
    for (int cell = 0; cell < static_cast<int>(holdrealid.size()); ++cell)
        if (holdrealid[cell] >= 0)
            grid[cell / constcolumn][cell % constcolumn] = "#";

    for (int cell : checkButtonid) {
        LetterClass* tile = TileInCell(cell);
        if (!tile)
            continue;
        // The found tiles vanish at 0.7 s, after the falls, which start at 0.5 s and take 0.15 s.
        Tweens::FadeGroupAlpha(engine.tweens, *tile->view, 0, 0).SetDelay(0.7f);
        Tweens::Scale(engine.tweens, *tile->view, 0, 0).SetDelay(0.7f);
        tile->Buttonid = -1;
        Tweens::FadeGroupAlpha(engine.tweens, *tile->LetterButton, 0, 0.2f);
        holdrealid[cell] = -1;
    }

    // Cells are numbered row by row, so the smallest index is the top or left end whichever way
    // the word was swiped. With 5 columns, a swipe over 17, 12, 7 gives 7, which is row 1, column
    // 2.
    int m = *std::min_element(checkButtonid.begin(), checkButtonid.end());
    WordRun run;
    run.start = {m / constcolumn, m % constcolumn};
    run.rowStep = height > 1 ? 1 : 0;
    run.columnStep = height > 1 ? 0 : 1;
    run.length = height > 1 ? height : width;
    std::vector<TileMove> moves = ::RemoveFoundWord(grid, run);

    for (const TileMove& move : moves) {
        int from = move.from.row * constcolumn + move.from.column;
        int to = move.to.row * constcolumn + move.to.column;
        // The moves must be replayed in the order returned, lowest tile first. After a one-row
        // word in row 3, the tile in row 2 has to leave before the one in row 1 takes its entry,
        // or that entry would be overwritten.
        int t = holdrealid[from];
        LetterClass& tile = *LetterButton[t];
        // Falling tiles pass in front of the found ones, which stay a moment before they vanish.
        tile.view->SetAsLastSibling();
        // The tween is limited to the Y axis, so the 0 given for x is filler.
        Tweens::Move(engine.tweens, *tile.view, {0, letterstransformy[to]}, 0.15f, Axes::Y)
            .SetDelay(0.5f)
            .OnComplete([this] { movebitti = 1; });
        tile.Buttonid = to;
        holdrealid[to] = t;
        holdrealid[from] = -1;
        o_lettersToType[to] = o_lettersToType[from];
    }
    return !moves.empty();
}

void GamePage::CheckEmptyColumn() {
    LetterGrid grid(constrow, std::vector<std::string>(constcolumn, std::string(EMPTY_CELL)));
    for (int cell = 0; cell < static_cast<int>(holdrealid.size()); ++cell)
        if (holdrealid[cell] >= 0)
            grid[cell / constcolumn][cell % constcolumn] = "#";
    // Columns come left to right, so a destination's entries were empty or have been vacated by an
    // earlier move. The `::` selects the free function, as the plain name would find this method.
    for (const TileMove& move : ::CheckEmptyColumn(grid)) {
        int src = move.from.row * constcolumn + move.from.column;
        int dst = move.to.row * constcolumn + move.to.column;
        int t = holdrealid[src];
        LetterClass& tile = *LetterButton[t];
        Tweens::Move(engine.tweens, *tile.view, {letterstransformx[dst], 0}, 0.15f, Axes::X)
            .SetDelay(0.5f);
        tile.Buttonid = dst;
        holdrealid[src] = -1;
        holdrealid[dst] = t;
        o_lettersToType[dst] = o_lettersToType[src];
    }
}

void GamePage::CheckAtLeastOneWord() {
    // This check needs real letters, so it reads CurrentLetterGrid and not the "#" marks used for
    // settling.
    LetterGrid grid = CurrentLetterGrid();
    if (FindRemainingWord(grid, kalanKelimeler, MinimumRunLength(user_language)))
        return;
    DebugLog("hiç kelime bulamadım.");
    ShuffleMatrix();
}

void GamePage::ShuffleMatrix() {
    gLM = std::make_unique<GenerateLetterMatrix>();
    LetterMatrix matrix;
    try {
        // Generate runs before o_lettersToType is touched, so a refusal leaves the letters and
        // tiles as they were.
        matrix = gLM->Generate(kalanKelimeler, constrow, constcolumn);
    } catch (const std::invalid_argument& error) {
        DebugLog(std::string("ShuffleMatrix: ") + error.what() + "; the board stays as it is");
        return;
    }
    // The matrix is flattened row by row to match the cell numbering, and its "0" becomes "", the
    // empty mark of this list.
    o_lettersToType.clear();
    for (const auto& row : matrix)
        for (const auto& cell : row)
            o_lettersToType.push_back(cell == "0" ? "" : cell);
    DisableAll();
    buldumkelimebuttonid.clear();
    buldumkelimebuttonidindex = 0;
    StartLevelRoutine(GetGrid(0.8f), "GetGrid");
}

void GamePage::ShuffleButtonClick() {
    int price = std::stoi(lclz.getString("shuffleCoin", user_language));
    // Coins matter when no free shuffle is left: at a price of 100, a player with 80 coins and one
    // free shuffle goes on, while one with none is sent to the shop.
    if (freeshufflecount <= 0 && db->getUserCoin(user_language) < price) {
        ShowWarning(lclz.getString("nocoins", user_language));
        ShopButtonClick();
        return;
    }
    shuffleButton->button->enabled = false;
    // The words are put in a new order first, so the generator gets a different input from the
    // last time.
    Shuffle(kalanKelimeler, rng);
    ShuffleMatrix();
    if (freeshufflecount <= 0) {
        db->updateUserCoin(-price, user_language);
        coinText->text->text = std::to_string(db->getUserCoin(user_language));
    } else {
        db->updateUserFreeShuffle(-1, user_language);
        freeshufflecount = db->getUserFreeShuffle(user_language);
        ShowHintBadge(shuffleFreePanel, shuffleFreeNumberText,
                      {shuffleCoinText, shuffleCoinImage, shuffleBackImage}, freeshufflecount);
    }
}
