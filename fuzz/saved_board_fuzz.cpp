// Any saved board and remaining words, stored in the database and read back as the game reads
// them, are judged fit or unfit for the level, never more. Input: the remaining-words text, a
// newline, the board text.
#include "content/SavedBoard.h"
#include "content/Utf8.h"
#include "engine/DebugLog.h"
#include "storage/DatabaseError.h"
#include "storage/LogoDb.h"

#include <cstddef>
#include <cstdint>
#include <sqlite3.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (SetDebugLogSink([](std::string_view) {}), true);
    (void)quiet;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t newline = input.find('\n');
    std::string_view words = input.substr(0, newline);
    std::string_view board = newline == std::string_view::npos ? "" : input.substr(newline + 1);

    sqlite3* connection = nullptr;
    if (sqlite3_open(":memory:", &connection) != SQLITE_OK)
        __builtin_trap();
    try {
        LogoDb db(connection, "fuzz.s3db");
        db.getDbCommand("INSERT INTO SaveLevel (matrix, remain_words, level, language) VALUES (?, "
                        "?, 5, 'en')")
            .Bind(1, board)
            .Bind(2, words)
            .Execute();
        if (!db.checkIfLevelSaved(5, "en"))
            __builtin_trap();
        std::string saved = db.getSavedLevelMatrix(5, "en");
        std::vector<std::string> remaining = db.getSavedLevelRemainWords(5, "en");
        const Logo level{"", {"CAT", "DOG", "ÇAY", "ぴーなっつ"}, 3, 5, "Fuzz", 5};
        if (SavedBoardFits(saved, remaining, level)) {
            // A fitting board splits into exactly its cells.
            auto cells = utf8::Split(saved);
            if (!cells || cells->size() != 15)
                __builtin_trap();
        }
    } catch (const DatabaseError&) {
    }
    return 0;
}
