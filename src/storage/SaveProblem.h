#pragma once

#include <string>

// Why changes cannot be stored right now; None while every change reaches the file.
enum class SaveProblem { None, DiskFull, ReadOnly, Failed };

// The problem behind an SQLite result code: a full disk, a file or folder that cannot be
// written, or any other failure.
SaveProblem SaveProblemOf(int sqliteCode);

// The text key of the notice for a problem; for None the notice that saving works again.
const char* SaveProblemTextKey(SaveProblem problem);

// Whether a change that failed with this code may succeed later unchanged (space freed, the
// file made writable, a lock released); other failures are not retried.
bool IsPassingWriteFailure(int sqliteCode);
