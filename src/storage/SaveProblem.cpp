/*
 * Sorts SQLite result codes in two separate ways: which notice the player gets, and whether LogoDb
 * keeps a failed change for another try or drops it.
 */
#include "storage/SaveProblem.h"

#include <sqlite3.h>

SaveProblem SaveProblemOf(int sqliteCode) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff gives 10, SQLITE_IOERR.
    switch (sqliteCode & 0xff) {
    case SQLITE_OK:
        return SaveProblem::None;
    case SQLITE_FULL:
        return SaveProblem::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return SaveProblem::ReadOnly;
    default:
        return SaveProblem::Failed;
    }
}

const char* SaveProblemTextKey(SaveProblem problem) {
    switch (problem) {
    case SaveProblem::None:
        return "saveWorksAgain";
    case SaveProblem::DiskFull:
        return "saveDiskFull";
    case SaveProblem::ReadOnly:
        return "saveReadOnly";
    case SaveProblem::Failed:
        break;
    }
    return "saveFailed";
}

bool IsPassingWriteFailure(int sqliteCode) {
    switch (sqliteCode & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
    // From here on the player's notice is the general Failed, yet the change is kept.
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
        return true;
    default:
        return false;
    }
}
