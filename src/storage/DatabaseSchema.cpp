/*
 * Holds the table layout that a database of the game must have, as creation statements paired with
 * column lists. DatabaseCheck.cpp compares a file's tables and columns with these lists, so a
 * column added to a statement must be added to its list as well. IF NOT EXISTS leaves an existing
 * table untouched, so a new column does not reach older files through these statements.
 */
#include "storage/DatabaseSchema.h"

// Built on the first call and kept until the program ends; the views point at string literals, so
// the returned reference and its texts stay valid.
const std::array<TableSchema, 4>& DatabaseTables() {
    static const std::array<TableSchema, 4> tables = {
        TableSchema{"User",
                    "CREATE TABLE IF NOT EXISTS User ( id INTEGER PRIMARY KEY AUTOINCREMENT, coin "
                    "INTEGER, level INTEGER, sound INTEGER, music INTEGER, free_search INTEGER, "
                    "free_shuffle INTEGER, free_hint INTEGER, bucket INTEGER, notification "
                    "INTEGER, rateus INTEGER, feature1 INTEGER, feature2 INTEGER, feature3 "
                    "INTEGER, feature4 INTEGER, feature5 INTEGER, premium INTEGER, language TEXT )",
                    {"id", "coin", "level", "sound", "music", "free_search", "free_shuffle",
                     "free_hint", "bucket", "notification", "rateus", "feature1", "feature2",
                     "feature3", "feature4", "feature5", "premium", "language"}},
        TableSchema{"DailyPuzzle",
                    "CREATE TABLE IF NOT EXISTS DailyPuzzle ( id INTEGER PRIMARY KEY "
                    "AUTOINCREMENT, gun INTEGER, ay INTEGER, yil INTEGER, language TEXT )",
                    {"id", "gun", "ay", "yil", "language"}},
        TableSchema{"SaveLevel",
                    "CREATE TABLE IF NOT EXISTS SaveLevel ( id INTEGER PRIMARY KEY AUTOINCREMENT, "
                    "matrix TEXT, remain_words TEXT, level INTEGER, language TEXT )",
                    {"id", "matrix", "remain_words", "level", "language"}},
        TableSchema{"RetentionGold",
                    "CREATE TABLE IF NOT EXISTS RetentionGold ( id INTEGER PRIMARY KEY "
                    "AUTOINCREMENT, tarih TEXT )",
                    {"id", "tarih"}},
    };
    return tables;
}
