/*
 * Reads and writes the player's progress, settings, saved boards, solved daily puzzles and gold
 * date through SQL statements. Progress lives in one User row per language, found by the slot
 * number from getUserSira, while row 1 also carries the switches and the chosen language. Getters
 * run inside Guarded, which answers with a fallback when a read fails outside a change, and they
 * check many stored values before handing them out. Writers run inside Change, and may call one
 * another or a getter there; a read that fails at that point throws, so nothing is written from a
 * fallback.
 */
#include "storage/LogoDb.h"

#include "content/Languages.h"
#include "engine/DebugLog.h"
#include "storage/DatabaseError.h"

#include <algorithm>
#include <cstdio>

namespace {

// Creation values of a User row, used as the answer for a row that is missing.
constexpr int DEFAULT_COIN = 100;
// The INSERT in addUser spells out the same creation values, so the two must be changed together.
constexpr int DEFAULT_LEVEL = 1;
constexpr int DEFAULT_SWITCH = 1;
constexpr int DEFAULT_FREE = 3;
constexpr int DEFAULT_BUCKET = 0;

// What each stored integer may hold.
constexpr ValueRange COINS{0};
constexpr ValueRange LEVELS{1};
constexpr ValueRange COUNTS{0};
// Day, month and year are checked separately, so day 31 passes whatever the month.
constexpr ValueRange DAYS{1, 31};
constexpr ValueRange MONTHS{1, 12};
constexpr ValueRange YEARS{1, 9999};

// Used to put column names into statements, since SQL cannot bind an identifier. Values are bound
// instead, and the callers pass column names from the KEY_ constants.
std::string Sql(std::initializer_list<std::string_view> parts) {
    std::string sql;
    for (std::string_view part : parts)
        sql += part;
    return sql;
}

void LogMissing(const char* operation, std::string_view what) {
    DebugLog(std::string(operation) + ": no row for " + std::string(what) +
             "; using the creation value");
}

} // namespace

// The result is used as the id of a User row, so the order of SLOT_LANGUAGES is part of the stored
// format: its first entry is row 1, its second row 2. Reordering the table would give players
// another language's progress.
int LogoDb::getUserSira(std::string_view language) {
    auto it = std::find(SLOT_LANGUAGES.begin(), SLOT_LANGUAGES.end(), language);
    return it == SLOT_LANGUAGES.end() ? -1 : static_cast<int>(it - SLOT_LANGUAGES.begin()) + 1;
}

// The -1 is passed on as a row id. It matches no row, so reads give their creation value and
// updates change nothing.
int LogoDb::SlotOrLog(const char* operation, std::string_view language) {
    int slot = getUserSira(language);
    if (slot < 0)
        DebugLog(std::string(operation) + ": \"" + std::string(language) +
                 "\" is not a language code");
    return slot;
}

// Only DatabaseError is turned into the fallback; other exceptions pass through. Inside
// AddToUserColumn, for example, swallowing a failed read would replace the player's coins with
// just the amount being added.
template <class T, class Read> T LogoDb::Guarded(const char* operation, T fallback, Read read) {
    // Inside a change a failed read must fail the change, or it would write from a guess.
    if (changeDepth > 0)
        return read();
    try {
        return read();
    } catch (const DatabaseError& error) {
        DebugLog(std::string(operation) + ": cannot read: " + error.what());
        return fallback;
    }
}

void LogoDb::LogChecked(const std::string& where, const std::string& stored,
                        const std::string& used) {
    // One line per stored value, not one per read.
    if (loggedValues.insert(where + "=" + stored).second)
        DebugLog(where + ": stored value " + stored + " is not valid; using " + used);
}

// A missing row and a failed read both give `missing`, but an invalid stored value gives the
// checked one. The row itself is not corrected here.
int LogoDb::ReadUserInt(const char* operation, const char* column, int id, int missing,
                        ValueRange range) {
    return Guarded(operation, missing, [&] {
        auto statement = getDbCommand(Sql({"SELECT ", column, " FROM User WHERE id = ?"}));
        statement.Bind(1, id);
        if (!statement.Step()) {
            LogMissing(operation, "User id " + std::to_string(id));
            return missing;
        }
        CheckedValue checked = CheckStoredInt(statement, 0, range);
        if (checked.changed)
            LogChecked("User row " + std::to_string(id) + " " + column,
                       DescribeStored(statement, 0), std::to_string(checked.value));
        return checked.value;
    });
}

int LogoDb::ReadSwitch(const char* operation, const char* column) {
    // A missing row or a failed read counts as on, the creation value, whereas a row holding
    // something other than 0 or 1 counts as off.
    return Guarded(operation, DEFAULT_SWITCH, [&] {
        auto statement = getDbCommand(Sql({"SELECT ", column, " FROM User WHERE id = 1"}));
        if (!statement.Step()) {
            LogMissing(operation, "User id 1");
            return DEFAULT_SWITCH;
        }
        CheckedValue checked = CheckStoredInt(statement, 0, {0, 1});
        // Only 1 is on, as for the toggle, which turns anything but 1 into 1.
        if (checked.changed) {
            LogChecked(std::string("User row 1 ") + column, DescribeStored(statement, 0), "0");
            return 0;
        }
        return checked.value;
    });
}

// Adds to the stored value; a negative amount subtracts. With 100 coins, an amount of 25 stores
// 125. Reading and writing share one change, so a failed read stops the write.
void LogoDb::AddToUserColumn(const char* operation, const char* column, int id, int amount,
                             ValueRange range) {
    Change(operation, [=, this] {
        // Read then write, so that an invalid stored value is replaced by the checked one.
        int value = ReadUserInt(operation, column, id, 0, range);
        SetUserColumn(operation, column, id, value + amount);
    });
}

// Overwrites the column whatever it held.
void LogoDb::SetUserColumn(const char* operation, const char* column, int id, int value) {
    Change(operation, [=, this] {
        auto statement = getDbCommand(Sql({"UPDATE User SET ", column, " = ? WHERE id = ?"}));
        statement.Bind(1, value).Bind(2, id).Execute();
        // An UPDATE that matches nothing is no error to SQLite, so the row count is the only sign
        // of a wrong id. A row set to the value it already had still counts.
        if (Changes() == 0)
            DebugLog(std::string(operation) + ": no User row with id " + std::to_string(id));
    });
}

void LogoDb::ToggleSetting(const char* operation, const char* column) {
    Change(operation, [=, this] {
        // One statement with the outcome of read-then-write: 1 becomes 0, anything else 1.
        getDbCommand(Sql({"UPDATE User SET ", column, " = CASE WHEN ", column,
                          " = 1 THEN 0 ELSE 1 END WHERE id = 1"}))
            .Execute();
        // A NULL switch is covered by the ELSE branch and becomes 1.
        if (Changes() == 0)
            DebugLog(std::string(operation) + ": no User row with id 1");
    });
}

int LogoDb::getUserCount() {
    return Guarded("getUserCount", 0, [&] {
        auto statement = getDbCommand("SELECT COUNT(*) FROM User");
        // COUNT without GROUP BY gives one row even for an empty table, so the result of Step
        // needs no test.
        statement.Step();
        return static_cast<int>(statement.ColumnInt(0));
    });
}

// The row gets the next free id, so the order of the calls decides which slot it serves. Adding
// languages out of slot order would break the lookup by getUserSira.
void LogoDb::addUser(std::string_view language) {
    Change("addUser", [this, code = std::string(language)] {
        getDbCommand("INSERT INTO User (coin, level, sound, music, free_search, free_shuffle, "
                     "free_hint, bucket, notification, rateus, feature1, feature2, feature3, "
                     "feature4, feature5, premium, language) VALUES (100, 1, 1, 1, 3, 3, 3, 0, 1, "
                     "0, 0, 0, 0, 0, 0, 0, ?)")
            .Bind(1, code)
            .Execute();
    });
}

void LogoDb::updateUserLanguage(std::string_view language) {
    // A code outside the slot table would add 37 more rows on every call and leave row 1
    // naming a language no row belongs to.
    if (SlotOrLog("updateUserLanguage", language) < 0)
        return;
    Change("updateUserLanguage", [this, code = std::string(language)] {
        // The first switch away from the creation language adds the rows for all later slots at
        // once; afterwards each of those languages finds its row and nothing is added. "tr" is
        // exempt because row 1 loses that code as soon as another language is chosen, so a count
        // of 0 does not mean that rows are missing.
        auto count = getDbCommand("SELECT COUNT(*) FROM User WHERE language = ?");
        count.Bind(1, code).Step();
        if (count.ColumnInt(0) == 0 && code != "tr") {
            // Starts at the second entry because the first slot is row 1, which the update below
            // expects to exist.
            for (std::size_t slot = 1; slot < SLOT_LANGUAGES.size(); ++slot)
                addUser(SLOT_LANGUAGES[slot]);
        }
        // Row 1 records the choice, but its progress columns still belong to the first slot.
        // Progress is therefore looked up by id and not by this column.
        getDbCommand("UPDATE User SET language = ? WHERE id = 1").Bind(1, code).Execute();
    });
}

std::string LogoDb::getUserLanguage() {
    // A language the game does not play has no level list: the device's stands in for it.
    std::string fallback = IsGameLanguage(deviceLanguage) ? deviceLanguage : "en";
    return Guarded("getUserLanguage", fallback, [&] {
        auto statement = getDbCommand("SELECT language FROM User WHERE id = 1");
        if (!statement.Step()) {
            LogMissing("getUserLanguage", "User id 1");
            return std::string("tr");
        }
        if (statement.ColumnType(0) == StoredType::Text && IsGameLanguage(statement.ColumnText(0)))
            return statement.ColumnText(0);
        LogChecked("User row 1 language", DescribeStored(statement, 0), "'" + fallback + "'");
        return fallback;
    });
}

int LogoDb::getUserSound() {
    return ReadSwitch("getUserSound", KEY_SOUND);
}
int LogoDb::getUserMusic() {
    return ReadSwitch("getUserMusic", KEY_MUSIC);
}
int LogoDb::getUserNotification() {
    return ReadSwitch("getUserNotification", KEY_NOTIFICATION);
}
void LogoDb::updateUserSound() {
    ToggleSetting("updateUserSound", KEY_SOUND);
}
void LogoDb::updateUserMusic() {
    ToggleSetting("updateUserMusic", KEY_MUSIC);
}
void LogoDb::updateUserNotification() {
    ToggleSetting("updateUserNotification", KEY_NOTIFICATION);
}

int LogoDb::getUserLevel(std::string_view language) {
    return ReadUserInt("getUserLevel", KEY_LEVEL, SlotOrLog("getUserLevel", language),
                       DEFAULT_LEVEL, LEVELS);
}

// Limits the level to one past the last, the value reached once every level is finished. With 20
// levels a stored 25 is returned as 21, and with none the answer is 1. The stored value stays, so
// it is valid again if the list grows.
int LogoDb::getUserLevel(std::string_view language, int levelCount) {
    int stored = getUserLevel(language);
    int level = std::clamp(stored, 1, std::max(levelCount, 0) + 1);
    if (level != stored)
        LogChecked("User row " + std::to_string(getUserSira(language)) + " level (" +
                       std::to_string(levelCount) + " levels)",
                   std::to_string(stored), std::to_string(level));
    return level;
}

void LogoDb::updateUserLevel(std::string_view language) {
    AddToUserColumn("updateUserLevel", KEY_LEVEL, SlotOrLog("updateUserLevel", language), 1,
                    LEVELS);
}

// Coins, bucket and switches keep their values; only the level and the two free counts are set.
void LogoDb::resetTables(std::string_view language) {
    Change("resetTables", [this, slot = SlotOrLog("resetTables", language)] {
        getDbCommand("UPDATE User SET level = 1, free_search = 5, free_shuffle = 3 WHERE id = ?")
            .Bind(1, slot)
            .Execute();
    });
}

int LogoDb::getUserCoin(std::string_view language) {
    return ReadUserInt("getUserCoin", KEY_COIN, SlotOrLog("getUserCoin", language), DEFAULT_COIN,
                       COINS);
}

// `coin` is a difference, not a new balance: spending passes a negative number.
void LogoDb::updateUserCoin(int coin, std::string_view language) {
    AddToUserColumn("updateUserCoin", KEY_COIN, SlotOrLog("updateUserCoin", language), coin, COINS);
}

int LogoDb::getUserFreeSearch(std::string_view language) {
    return ReadUserInt("getUserFreeSearch", KEY_FREE_SEARCH,
                       SlotOrLog("getUserFreeSearch", language), DEFAULT_FREE, COUNTS);
}

int LogoDb::getUserFreeShuffle(std::string_view language) {
    return ReadUserInt("getUserFreeShuffle", KEY_FREE_SHUFFLE,
                       SlotOrLog("getUserFreeShuffle", language), DEFAULT_FREE, COUNTS);
}

void LogoDb::updateUserFreeSearch(int amount, std::string_view language) {
    AddToUserColumn("updateUserFreeSearch", KEY_FREE_SEARCH,
                    SlotOrLog("updateUserFreeSearch", language), amount, COUNTS);
}

void LogoDb::updateUserFreeShuffle(int amount, std::string_view language) {
    AddToUserColumn("updateUserFreeShuffle", KEY_FREE_SHUFFLE,
                    SlotOrLog("updateUserFreeShuffle", language), amount, COUNTS);
}

int LogoDb::getUserBucket(std::string_view language) {
    return ReadUserInt("getUserBucket", KEY_BUCKET, SlotOrLog("getUserBucket", language),
                       DEFAULT_BUCKET, COUNTS);
}

void LogoDb::updateUserBucket(std::string_view language, int wordcount) {
    AddToUserColumn("updateUserBucket", KEY_BUCKET, SlotOrLog("updateUserBucket", language),
                    wordcount, COUNTS);
}

// Replaces the count where updateUserBucket adds to it: with 27 words stored, passing 2 leaves 2.
void LogoDb::updateUserBucketforRemainder(std::string_view language, int wordcount) {
    SetUserColumn("updateUserBucketforRemainder", KEY_BUCKET,
                  SlotOrLog("updateUserBucketforRemainder", language), wordcount);
}

void LogoDb::resetUserBucket(std::string_view language) {
    SetUserColumn("resetUserBucket", KEY_BUCKET, SlotOrLog("resetUserBucket", language), 0);
}

// False also stands for a failed read, except inside a change, where the error is thrown.
bool LogoDb::checkIfLevelSaved(int user_level, std::string_view user_language) {
    return Guarded("checkIfLevelSaved", false, [&] {
        auto statement =
            getDbCommand("SELECT COUNT(*) FROM SaveLevel WHERE level = ? AND language = ?");
        statement.Bind(1, user_level).Bind(2, user_language).Step();
        return statement.ColumnInt(0) > 0;
    });
}

// Keeps one board per level and language by updating a row that exists and inserting one
// otherwise. The words are joined with commas, so a word must not contain one.
void LogoDb::saveLevel(std::string_view matrix, const std::vector<std::string>& _words,
                       int user_level, std::string_view language) {
    // Returning here leaves an earlier saved board as it was, and it guarantees that pop_back
    // below has a character to remove.
    if (_words.empty()) {
        DebugLog("saveLevel: no words left in level " + std::to_string(user_level) +
                 "; nothing stored");
        return;
    }
    std::string remain;
    for (const std::string& word : _words)
        remain += word + ",";
    // Drops the comma after the last word: "CAT,DOG," becomes "CAT,DOG". Left in, it would be read
    // back as an extra empty word.
    remain.pop_back();
    Change("saveLevel", [this, board = std::string(matrix), remain, user_level,
                         code = std::string(language)] {
        // Asked inside the change, so a failed read throws instead of answering false and leading
        // to a second row for the same level.
        if (checkIfLevelSaved(user_level, code)) {
            getDbCommand("UPDATE SaveLevel SET matrix = ?, remain_words = ? WHERE level = ? AND "
                         "language = ?")
                .Bind(1, board)
                .Bind(2, remain)
                .Bind(3, user_level)
                .Bind(4, code)
                .Execute();
        } else {
            getDbCommand("INSERT INTO SaveLevel (matrix, remain_words, level, language) VALUES "
                         "(?, ?, ?, ?)")
                .Bind(1, board)
                .Bind(2, remain)
                .Bind(3, user_level)
                .Bind(4, code)
                .Execute();
        }
    });
}

// An empty string means that there is no saved board or that it could not be read. Should several
// rows match, the oldest is used, as in getSavedLevelRemainWords, so board and words come from the
// same row.
std::string LogoDb::getSavedLevelMatrix(int user_level, std::string_view language) {
    return Guarded("getSavedLevelMatrix", std::string(), [&] {
        auto statement = getDbCommand(
            "SELECT matrix FROM SaveLevel WHERE level = ? AND language = ? ORDER BY id LIMIT 1");
        statement.Bind(1, user_level).Bind(2, language);
        if (!statement.Step()) {
            LogMissing("getSavedLevelMatrix", "level " + std::to_string(user_level) + " \"" +
                                                  std::string(language) + "\"");
            return std::string();
        }
        return statement.ColumnText(0);
    });
}

std::vector<std::string> LogoDb::getSavedLevelRemainWords(int user_level,
                                                          std::string_view language) {
    std::string text = Guarded("getSavedLevelRemainWords", std::string(), [&] {
        auto statement = getDbCommand("SELECT remain_words FROM SaveLevel WHERE level = ? AND "
                                      "language = ? ORDER BY id LIMIT 1");
        statement.Bind(1, user_level).Bind(2, language);
        if (!statement.Step()) {
            LogMissing("getSavedLevelRemainWords", "level " + std::to_string(user_level) + " \"" +
                                                       std::string(language) + "\"");
            return std::string();
        }
        return statement.ColumnText(0);
    });
    std::vector<std::string> words;
    // Splitting an empty text would yield one empty word, so it has to give an empty list here.
    if (text.empty())
        return words;
    std::size_t start = 0;
    // For "CAT,DOG" the loop finds the comma at 3, stores "CAT" and moves on to 4. No comma
    // follows, so the last word, "DOG", is added after the loop.
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        words.push_back(text.substr(start, comma - start));
    words.push_back(text.substr(start));
    return words;
}

// Deleting a board that was never saved is no error and is not logged.
void LogoDb::deleteSavedLevel(int user_level, std::string_view language) {
    Change("deleteSavedLevel", [this, user_level, code = std::string(language)] {
        getDbCommand("DELETE FROM SaveLevel WHERE level = ? AND language = ?")
            .Bind(1, user_level)
            .Bind(2, code)
            .Execute();
    });
}

// Adds a row on every call, even for a day already stored, and takes the numbers unchecked; the
// getters check the ranges.
void LogoDb::addDailyPuzzleSolvedDay(int day, int ay, int yil, std::string_view language) {
    Change("addDailyPuzzleSolvedDay", [this, day, ay, yil, code = std::string(language)] {
        getDbCommand("INSERT INTO DailyPuzzle (gun, ay, yil, language) VALUES (?, ?, ?, ?)")
            .Bind(1, day)
            .Bind(2, ay)
            .Bind(3, yil)
            .Bind(4, code)
            .Execute();
    });
}

// Gives one entry per stored row in order of insertion, so a repeated day appears twice, and an
// invalid day is replaced by its checked value, not dropped. The id is selected only to name the
// row in the log.
std::vector<int> LogoDb::getDailyPuzzleDayList(std::string_view language) {
    return Guarded("getDailyPuzzleDayList", std::vector<int>(), [&] {
        auto statement =
            getDbCommand("SELECT id, gun FROM DailyPuzzle WHERE language = ? ORDER BY id");
        statement.Bind(1, language);
        std::vector<int> days;
        while (statement.Step()) {
            CheckedValue day = CheckStoredInt(statement, 1, DAYS);
            if (day.changed)
                LogChecked("DailyPuzzle row " + std::to_string(statement.ColumnInt(0)) + " gun",
                           DescribeStored(statement, 1), std::to_string(day.value));
            days.push_back(day.value);
        }
        return days;
    });
}

// The oldest row speaks for the whole language, which holds once checkNewMonth has removed the
// rows of other months. The pair {0, 0} means no row or a failed read; 0 lies outside both valid
// ranges.
std::array<int, 2> LogoDb::getDailyPuzzleMonthYear(std::string_view language) {
    return Guarded("getDailyPuzzleMonthYear", std::array<int, 2>{0, 0}, [&] {
        auto statement = getDbCommand(
            "SELECT id, ay, yil FROM DailyPuzzle WHERE language = ? ORDER BY id LIMIT 1");
        statement.Bind(1, language);
        if (!statement.Step())
            return std::array<int, 2>{0, 0};
        std::string row = "DailyPuzzle row " + std::to_string(statement.ColumnInt(0));
        CheckedValue month = CheckStoredInt(statement, 1, MONTHS);
        CheckedValue year = CheckStoredInt(statement, 2, YEARS);
        if (month.changed)
            LogChecked(row + " ay", DescribeStored(statement, 1), std::to_string(month.value));
        if (year.changed)
            LogChecked(row + " yil", DescribeStored(statement, 2), std::to_string(year.value));
        return std::array<int, 2>{month.value, year.value};
    });
}

// Unlike the overload without a month, this gives each day once, in ascending order.
std::vector<int> LogoDb::getDailyPuzzleDayList(std::string_view language, int month, int year) {
    return Guarded("getDailyPuzzleDayList", std::vector<int>(), [&] {
        auto statement = getDbCommand("SELECT DISTINCT gun FROM DailyPuzzle WHERE language = ? "
                                      "AND ay = ? AND yil = ? ORDER BY gun");
        statement.Bind(1, language).Bind(2, month).Bind(3, year);
        std::vector<int> days;
        while (statement.Step()) {
            CheckedValue day = CheckStoredInt(statement, 0, DAYS);
            if (!day.changed)
                days.push_back(day.value); // a day out of range marks no day of the month
        }
        return days;
    });
}

void LogoDb::checkNewMonth(std::string_view language) {
    // Every row is tested, not only the first: a day stored late in a month must not keep an
    // earlier month's days alive, nor take the current month's days with it.
    LocalDate now = today();
    Change("checkNewMonth", [this, code = std::string(language), now] {
        // Month and year must both match: in May 2024 a row from May 2023 is deleted too.
        getDbCommand("DELETE FROM DailyPuzzle WHERE language = ? AND NOT (ay = ? AND yil = ?)")
            .Bind(1, code)
            .Bind(2, now.month)
            .Bind(3, now.year)
            .Execute();
    });
}

// Leaves the id to SQLite, whereas getAltinTarih and updateTarih use row 1 only.
void LogoDb::addGunlukAltin() {
    Change("addGunlukAltin", [this, date = FormatIsoDate(today())] {
        getDbCommand("INSERT INTO RetentionGold (tarih) VALUES (?)").Bind(1, date).Execute();
    });
}

// Makes sure that row 1 exists, then returns its date if it is valid. Today's date is taken once,
// so the value inserted and the value used as fallback cannot differ.
std::string LogoDb::getAltinTarih() {
    std::string date = FormatIsoDate(today());
    // The fallback is true so that a failed count does not lead to an insert; the read below then
    // deals with the fault.
    bool present = Guarded("getAltinTarih", true, [&] {
        auto count = getDbCommand("SELECT COUNT(*) FROM RetentionGold WHERE id = 1");
        count.Step();
        return count.ColumnInt(0) > 0;
    });
    if (!present) {
        DebugLog("getAltinTarih: no RetentionGold row with id 1; adding it with today's date");
        // The id is given so that a table holding other rows still gains row 1, once.
        Change("getAltinTarih", [this, date] {
            getDbCommand("INSERT OR IGNORE INTO RetentionGold (id, tarih) VALUES (1, ?)")
                .Bind(1, date)
                .Execute();
        });
    }
    return Guarded("getAltinTarih", date, [&] {
        auto statement = getDbCommand("SELECT tarih FROM RetentionGold WHERE id = 1");
        if (!statement.Step())
            return date;
        std::string stored = statement.ColumnText(0);
        // The %c catches trailing text: exactly 3 converted fields means that the date ends the
        // string. sscanf still accepts loose spellings, such as " 2024-1-05" with its ten
        // characters, so the date is formatted again and must equal the stored text.
        int y = 0, m = 0, d = 0;
        char tail = 0;
        bool valid = statement.ColumnType(0) == StoredType::Text && stored.size() == 10 &&
                     std::sscanf(stored.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) == 3 &&
                     IsValidDate({y, m, d}) && FormatIsoDate({y, m, d}) == stored;
        if (valid)
            return stored;
        // Today: an unreadable date must not hand out the gold of a day gone by.
        LogChecked("RetentionGold row 1 tarih", DescribeStored(statement, 0), date);
        return date;
    });
}

// Changes nothing when row 1 is missing. A call to getAltinTarih beforehand creates it.
void LogoDb::updateTarih() {
    Change("updateTarih", [this, date = FormatIsoDate(today())] {
        getDbCommand("UPDATE RetentionGold SET tarih = ? WHERE id = 1").Bind(1, date).Execute();
    });
}
