/*
 * Gives hints for one word, a letter a click. The first click looks up a remaining word and keeps
 * its tiles in reading order in buldumkelimebuttonid; buldumkelimebuttonidindex counts the letters
 * already coloured, and later clicks go on from there. SearchLetterButtonUcretAl takes the payment
 * only after a letter is coloured, so a click that colours nothing costs nothing.
 */
#include "board/RunSearch.h"
#include "screens/GamePage.h"

void GamePage::SearchLetterButtonClick() {
    int price = std::stoi(lclz.getString("searchLetterCoin", user_language));
    if (freesearchcount <= 0 && db->getUserCoin(user_language) < price) {
        ShowWarning(lclz.getString("nocoins", user_language));
        ShopButtonClick();
        return;
    }
    if (buldumkelimebuttonidindex > 0) {
        if (buldumkelimebuttonidindex >= static_cast<int>(buldumkelimebuttonid.size()))
            return;
        LetterButton[buldumkelimebuttonid[buldumkelimebuttonidindex]]->LetterNormal->image->sprite =
            "orangeImage";
        buldumkelimebuttonidindex += 1;
        SearchLetterButtonUcretAl();
        return;
    }
    auto match =
        FindRemainingWord(CurrentLetterGrid(), kalanKelimeler, MinimumRunLength(user_language));
    if (!match)
        return;
    // The run names cells, while LetterButton is indexed by tile; holdrealid leads from one to the
    // other.
    for (const Cell& cell : match->run.Cells())
        buldumkelimebuttonid.push_back(holdrealid[cell.row * constcolumn + cell.column]);
    LetterButton[buldumkelimebuttonid[0]]->LetterNormal->image->sprite = "orangeImage";
    buldumkelimebuttonidindex = 1;
    SearchLetterButtonUcretAl();
}

void GamePage::SearchLetterButtonUcretAl() {
    if (freesearchcount <= 0) {
        int price = std::stoi(lclz.getString("searchLetterCoin", user_language));
        db->updateUserCoin(-price, user_language);
        coinText->text->text = std::to_string(db->getUserCoin(user_language));
        return;
    }
    // Free searches are used up before coins. After the last one the count read back is 0, and the
    // badge gives way to the price.
    db->updateUserFreeSearch(-1, user_language);
    freesearchcount = db->getUserFreeSearch(user_language);
    ShowHintBadge(searchLetterFreePanel, searchLetterFreeNumberText,
                  {searchLetterCoinText, searchLetterCoinImage, searchLetterBackImage},
                  freesearchcount);
}
