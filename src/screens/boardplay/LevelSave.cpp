/*
 * After a short wait, saves the board and remaining words, for the current level from 4 on.
 */
#include "screens/ControllerContext.h"
#include "screens/boardplay/BoardPlay.h"

Routine BoardPlay::SaveLevel() {
    co_await WaitSeconds{0.2};
    if (loadlevel != -1 || userlevelno < 4)
        co_return;
    context.db->saveLevel(BoardText(), board.kalanKelimeler, userlevelno, context.user_language);
}
