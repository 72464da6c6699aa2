/*
 * Reveals a remaining word one tile per paid click. The first click finds the word and stores its
 * tiles, and later clicks go on through the stored list. The charge comes after a tile is marked,
 * so a click that reveals nothing costs nothing.
 */
#include "board/RunSearch.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/hints/Hints.h"

void Hints::SearchLetterButtonClick() {
    int price = std::stoi(context.Text("searchLetterCoin"));
    if (freesearchcount <= 0 && context.db->getUserCoin(context.user_language) < price) {
        header.ShowWarning(context.Text("nocoins"));
        if (openShop)
            openShop();
        return;
    }
    if (buldumkelimebuttonidindex > 0) {
        // Once the whole word is shown, clicks do nothing until ForgetSearch or ResetForLevel
        // clears the index.
        if (buldumkelimebuttonidindex >= static_cast<int>(buldumkelimebuttonid.size()))
            return;
        play.MarkTile(buldumkelimebuttonid[buldumkelimebuttonidindex], "orangeImage");
        buldumkelimebuttonidindex += 1;
        SearchLetterButtonUcretAl();
        return;
    }
    const BoardModel& board = play.Model();
    auto match = FindRemainingWord(board.CurrentLetterGrid(), board.kalanKelimeler,
                                   MinimumRunLength(context.user_language));
    if (!match)
        return;
    // The grid is stored row by row: on a board 5 columns wide, row 2, column 3 is entry 2 * 5 + 3
    // = 13.
    for (const Cell& cell : match->run.Cells())
        buldumkelimebuttonid.push_back(
            board.holdrealid[cell.row * board.constcolumn + cell.column]);
    play.MarkTile(buldumkelimebuttonid[0], "orangeImage");
    buldumkelimebuttonidindex = 1;
    SearchLetterButtonUcretAl();
}

// Takes a free use if there is one, otherwise coins. The balance is not checked here, so the
// caller must have done so.
void Hints::SearchLetterButtonUcretAl() {
    LogoDb& db = *context.db;
    if (freesearchcount <= 0) {
        int price = std::stoi(context.Text("searchLetterCoin"));
        db.updateUserCoin(-price, context.user_language);
        header.ShowStoredCoins();
        return;
    }
    db.updateUserFreeSearch(-1, context.user_language);
    freesearchcount = db.getUserFreeSearch(context.user_language);
    ShowHintBadge(searchLetterFreePanel, searchLetterFreeNumberText,
                  {searchLetterCoinText, searchLetterCoinImage, searchLetterBackImage},
                  freesearchcount);
}
