/*
 * Saves the board and the remaining words shortly after a rebuild, with the board as one text that
 * has "0" for each blank cell.
 */
#include "screens/GamePage.h"

Routine GamePage::SaveLevel() {
    co_await WaitSeconds{0.2};
    // Only the ordinary run, loadlevel -1, is saved, and only from level 4 on.
    if (loadlevel != -1 || userlevelno < 4)
        co_return;
    db->saveLevel(BoardText(), kalanKelimeler, userlevelno, user_language);
}

std::string GamePage::BoardText() const {
    std::string text;
    for (std::size_t cell = 0; cell < holdrealid.size(); ++cell) {
        int tile = holdrealid[cell];
        if (tile < 0 || LetterButton[tile]->Buttonid == -1 || LetterButton[tile]->Letter().empty())
            text += "0";
        else
            text += LetterButton[tile]->Letter();
    }
    return text;
}
