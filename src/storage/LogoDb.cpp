#include "storage/LogoDb.h"

#include "engine/DebugLog.h"

#include <algorithm>

namespace {

// Creation values of a User row, used as the answer for a row that is missing.
constexpr int DEFAULT_COIN = 100;
constexpr int DEFAULT_LEVEL = 1;
constexpr int DEFAULT_SWITCH = 1;
constexpr int DEFAULT_FREE = 3;
constexpr int DEFAULT_BUCKET = 0;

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

LogoDb::LogoDb(const std::filesystem::path& dataFolder, TodaySource today)
    : SqliteHelper(dataFolder), today(std::move(today)) {
    getDbCommand("CREATE TABLE IF NOT EXISTS User ( id INTEGER PRIMARY KEY AUTOINCREMENT, coin "
                 "INTEGER, level INTEGER, sound INTEGER, music INTEGER, free_search INTEGER, "
                 "free_shuffle INTEGER, free_hint INTEGER, bucket INTEGER, notification INTEGER, "
                 "rateus INTEGER, feature1 INTEGER, feature2 INTEGER, feature3 INTEGER, feature4 "
                 "INTEGER, feature5 INTEGER, premium INTEGER, language TEXT )")
        .Execute();
    getDbCommand("CREATE TABLE IF NOT EXISTS DailyPuzzle ( id INTEGER PRIMARY KEY "
                 "AUTOINCREMENT, gun INTEGER, ay INTEGER, yil INTEGER, language TEXT )")
        .Execute();
    getDbCommand("CREATE TABLE IF NOT EXISTS SaveLevel ( id INTEGER PRIMARY KEY AUTOINCREMENT, "
                 "matrix TEXT, remain_words TEXT, level INTEGER, language TEXT )")
        .Execute();
    getDbCommand(
        "CREATE TABLE IF NOT EXISTS RetentionGold ( id INTEGER PRIMARY KEY AUTOINCREMENT, tarih "
        "TEXT )")
        .Execute();
}

int LogoDb::getUserSira(std::string_view language) {
    auto it = std::find(SLOT_LANGUAGES.begin(), SLOT_LANGUAGES.end(), language);
    return it == SLOT_LANGUAGES.end() ? -1 : static_cast<int>(it - SLOT_LANGUAGES.begin()) + 1;
}

int LogoDb::SlotOrLog(const char* operation, std::string_view language) {
    int slot = getUserSira(language);
    if (slot < 0)
        DebugLog(std::string(operation) + ": \"" + std::string(language) +
                 "\" is not a language code");
    return slot;
}

int LogoDb::ReadUserInt(const char* operation, const char* column, int id, int fallback) {
    auto statement = getDbCommand(Sql({"SELECT ", column, " FROM User WHERE id = ?"}));
    statement.Bind(1, id);
    if (!statement.Step() || statement.ColumnIsNull(0)) {
        LogMissing(operation, "User id " + std::to_string(id));
        return fallback;
    }
    return static_cast<int>(statement.ColumnInt(0));
}

void LogoDb::AddToUserColumn(const char* operation, const char* column, int id, int amount) {
    auto statement =
        getDbCommand(Sql({"UPDATE User SET ", column, " = ", column, " + ? WHERE id = ?"}));
    statement.Bind(1, amount).Bind(2, id).Execute();
    if (Changes() == 0)
        DebugLog(std::string(operation) + ": no User row with id " + std::to_string(id));
}

void LogoDb::SetUserColumn(const char* operation, const char* column, int id, int value) {
    auto statement = getDbCommand(Sql({"UPDATE User SET ", column, " = ? WHERE id = ?"}));
    statement.Bind(1, value).Bind(2, id).Execute();
    if (Changes() == 0)
        DebugLog(std::string(operation) + ": no User row with id " + std::to_string(id));
}

void LogoDb::ToggleSetting(const char* operation, const char* column) {
    // One statement with the outcome of read-then-write: 1 becomes 0, anything else 1.
    getDbCommand(Sql({"UPDATE User SET ", column, " = CASE WHEN ", column,
                      " = 1 THEN 0 ELSE 1 END WHERE id = 1"}))
        .Execute();
    if (Changes() == 0)
        DebugLog(std::string(operation) + ": no User row with id 1");
}

int LogoDb::getUserCount() {
    auto statement = getDbCommand("SELECT COUNT(*) FROM User");
    statement.Step();
    return static_cast<int>(statement.ColumnInt(0));
}

void LogoDb::addUser(std::string_view language) {
    getDbCommand("INSERT INTO User (coin, level, sound, music, free_search, free_shuffle, "
                 "free_hint, bucket, notification, rateus, feature1, feature2, feature3, "
                 "feature4, feature5, premium, language) VALUES (100, 1, 1, 1, 3, 3, 3, 0, 1, 0, "
                 "0, 0, 0, 0, 0, 0, ?)")
        .Bind(1, language)
        .Execute();
}

void LogoDb::updateUserLanguage(std::string_view language) {
    // A code outside the slot table would add 37 more rows on every call and leave row 1
    // naming a language no row belongs to.
    if (SlotOrLog("updateUserLanguage", language) < 0)
        return;
    auto count = getDbCommand("SELECT COUNT(*) FROM User WHERE language = ?");
    count.Bind(1, language).Step();
    if (count.ColumnInt(0) == 0 && language != "tr") {
        for (std::size_t slot = 1; slot < SLOT_LANGUAGES.size(); ++slot)
            addUser(SLOT_LANGUAGES[slot]);
    }
    getDbCommand("UPDATE User SET language = ? WHERE id = 1").Bind(1, language).Execute();
}

std::string LogoDb::getUserLanguage() {
    auto statement = getDbCommand("SELECT language FROM User WHERE id = 1");
    if (!statement.Step() || statement.ColumnIsNull(0)) {
        LogMissing("getUserLanguage", "User id 1");
        return "tr";
    }
    return statement.ColumnText(0);
}

int LogoDb::getUserSound() {
    return ReadUserInt("getUserSound", KEY_SOUND, 1, DEFAULT_SWITCH);
}
int LogoDb::getUserMusic() {
    return ReadUserInt("getUserMusic", KEY_MUSIC, 1, DEFAULT_SWITCH);
}
int LogoDb::getUserNotification() {
    return ReadUserInt("getUserNotification", KEY_NOTIFICATION, 1, DEFAULT_SWITCH);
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
                       DEFAULT_LEVEL);
}

void LogoDb::updateUserLevel(std::string_view language) {
    AddToUserColumn("updateUserLevel", KEY_LEVEL, SlotOrLog("updateUserLevel", language), 1);
}

void LogoDb::resetTables(std::string_view language) {
    auto statement =
        getDbCommand("UPDATE User SET level = 1, free_search = 5, free_shuffle = 3 WHERE id = ?");
    statement.Bind(1, SlotOrLog("resetTables", language)).Execute();
}

int LogoDb::getUserCoin(std::string_view language) {
    return ReadUserInt("getUserCoin", KEY_COIN, SlotOrLog("getUserCoin", language), DEFAULT_COIN);
}

void LogoDb::updateUserCoin(int coin, std::string_view language) {
    AddToUserColumn("updateUserCoin", KEY_COIN, SlotOrLog("updateUserCoin", language), coin);
}

int LogoDb::getUserFreeSearch(std::string_view language) {
    return ReadUserInt("getUserFreeSearch", KEY_FREE_SEARCH,
                       SlotOrLog("getUserFreeSearch", language), DEFAULT_FREE);
}

int LogoDb::getUserFreeShuffle(std::string_view language) {
    return ReadUserInt("getUserFreeShuffle", KEY_FREE_SHUFFLE,
                       SlotOrLog("getUserFreeShuffle", language), DEFAULT_FREE);
}

void LogoDb::updateUserFreeSearch(int amount, std::string_view language) {
    AddToUserColumn("updateUserFreeSearch", KEY_FREE_SEARCH,
                    SlotOrLog("updateUserFreeSearch", language), amount);
}

void LogoDb::updateUserFreeShuffle(int amount, std::string_view language) {
    AddToUserColumn("updateUserFreeShuffle", KEY_FREE_SHUFFLE,
                    SlotOrLog("updateUserFreeShuffle", language), amount);
}

int LogoDb::getUserBucket(std::string_view language) {
    return ReadUserInt("getUserBucket", KEY_BUCKET, SlotOrLog("getUserBucket", language),
                       DEFAULT_BUCKET);
}

void LogoDb::updateUserBucket(std::string_view language, int wordcount) {
    AddToUserColumn("updateUserBucket", KEY_BUCKET, SlotOrLog("updateUserBucket", language),
                    wordcount);
}

void LogoDb::updateUserBucketforRemainder(std::string_view language, int wordcount) {
    SetUserColumn("updateUserBucketforRemainder", KEY_BUCKET,
                  SlotOrLog("updateUserBucketforRemainder", language), wordcount);
}

void LogoDb::resetUserBucket(std::string_view language) {
    SetUserColumn("resetUserBucket", KEY_BUCKET, SlotOrLog("resetUserBucket", language), 0);
}

bool LogoDb::checkIfLevelSaved(int user_level, std::string_view user_language) {
    auto statement =
        getDbCommand("SELECT COUNT(*) FROM SaveLevel WHERE level = ? AND language = ?");
    statement.Bind(1, user_level).Bind(2, user_language).Step();
    return statement.ColumnInt(0) > 0;
}

void LogoDb::saveLevel(std::string_view matrix, const std::vector<std::string>& _words,
                       int user_level, std::string_view language) {
    if (_words.empty()) {
        DebugLog("saveLevel: no words left in level " + std::to_string(user_level) +
                 "; nothing stored");
        return;
    }
    std::string remain;
    for (const std::string& word : _words)
        remain += word + ",";
    remain.pop_back();
    if (checkIfLevelSaved(user_level, language)) {
        getDbCommand(
            "UPDATE SaveLevel SET matrix = ?, remain_words = ? WHERE level = ? AND language = ?")
            .Bind(1, matrix)
            .Bind(2, remain)
            .Bind(3, user_level)
            .Bind(4, language)
            .Execute();
    } else {
        getDbCommand(
            "INSERT INTO SaveLevel (matrix, remain_words, level, language) VALUES (?, ?, ?, ?)")
            .Bind(1, matrix)
            .Bind(2, remain)
            .Bind(3, user_level)
            .Bind(4, language)
            .Execute();
    }
}

std::string LogoDb::getSavedLevelMatrix(int user_level, std::string_view language) {
    auto statement = getDbCommand(
        "SELECT matrix FROM SaveLevel WHERE level = ? AND language = ? ORDER BY id LIMIT 1");
    statement.Bind(1, user_level).Bind(2, language);
    if (!statement.Step()) {
        LogMissing("getSavedLevelMatrix",
                   "level " + std::to_string(user_level) + " \"" + std::string(language) + "\"");
        return "";
    }
    return statement.ColumnText(0);
}

std::vector<std::string> LogoDb::getSavedLevelRemainWords(int user_level,
                                                          std::string_view language) {
    auto statement = getDbCommand("SELECT remain_words FROM SaveLevel WHERE level = ? AND "
                                  "language = ? ORDER BY id LIMIT 1");
    statement.Bind(1, user_level).Bind(2, language);
    if (!statement.Step()) {
        LogMissing("getSavedLevelRemainWords",
                   "level " + std::to_string(user_level) + " \"" + std::string(language) + "\"");
        return {};
    }
    std::string text = statement.ColumnText(0);
    std::vector<std::string> words;
    if (text.empty())
        return words;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        words.push_back(text.substr(start, comma - start));
    words.push_back(text.substr(start));
    return words;
}

void LogoDb::deleteSavedLevel(int user_level, std::string_view language) {
    getDbCommand("DELETE FROM SaveLevel WHERE level = ? AND language = ?")
        .Bind(1, user_level)
        .Bind(2, language)
        .Execute();
}

void LogoDb::addDailyPuzzleSolvedDay(int day, int ay, int yil, std::string_view language) {
    getDbCommand("INSERT INTO DailyPuzzle (gun, ay, yil, language) VALUES (?, ?, ?, ?)")
        .Bind(1, day)
        .Bind(2, ay)
        .Bind(3, yil)
        .Bind(4, language)
        .Execute();
}

std::vector<int> LogoDb::getDailyPuzzleDayList(std::string_view language) {
    auto statement = getDbCommand("SELECT gun FROM DailyPuzzle WHERE language = ? ORDER BY id");
    statement.Bind(1, language);
    std::vector<int> days;
    while (statement.Step())
        days.push_back(static_cast<int>(statement.ColumnInt(0)));
    return days;
}

std::array<int, 2> LogoDb::getDailyPuzzleMonthYear(std::string_view language) {
    auto statement =
        getDbCommand("SELECT ay, yil FROM DailyPuzzle WHERE language = ? ORDER BY id LIMIT 1");
    statement.Bind(1, language);
    if (!statement.Step())
        return {0, 0};
    return {static_cast<int>(statement.ColumnInt(0)), static_cast<int>(statement.ColumnInt(1))};
}

std::vector<int> LogoDb::getDailyPuzzleDayList(std::string_view language, int month, int year) {
    auto statement = getDbCommand("SELECT DISTINCT gun FROM DailyPuzzle WHERE language = ? AND "
                                  "ay = ? AND yil = ? ORDER BY gun");
    statement.Bind(1, language).Bind(2, month).Bind(3, year);
    std::vector<int> days;
    while (statement.Step())
        days.push_back(static_cast<int>(statement.ColumnInt(0)));
    return days;
}

void LogoDb::checkNewMonth(std::string_view language) {
    // Every row is tested, not only the first: a day stored late in a month must not keep an
    // earlier month's days alive, nor take the current month's days with it.
    LocalDate now = today();
    getDbCommand("DELETE FROM DailyPuzzle WHERE language = ? AND NOT (ay = ? AND yil = ?)")
        .Bind(1, language)
        .Bind(2, now.month)
        .Bind(3, now.year)
        .Execute();
}

void LogoDb::addGunlukAltin() {
    getDbCommand("INSERT INTO RetentionGold (tarih) VALUES (?)")
        .Bind(1, FormatIsoDate(today()))
        .Execute();
}

std::string LogoDb::getAltinTarih() {
    auto count = getDbCommand("SELECT COUNT(*) FROM RetentionGold WHERE id = 1");
    count.Step();
    if (count.ColumnInt(0) == 0) {
        DebugLog("getAltinTarih: no RetentionGold row with id 1; adding it with today's date");
        // The id is given so that a table holding other rows still gains row 1, once.
        getDbCommand("INSERT INTO RetentionGold (id, tarih) VALUES (1, ?)")
            .Bind(1, FormatIsoDate(today()))
            .Execute();
    }
    auto statement = getDbCommand("SELECT tarih FROM RetentionGold WHERE id = 1");
    statement.Step();
    return statement.ColumnText(0);
}

void LogoDb::updateTarih() {
    getDbCommand("UPDATE RetentionGold SET tarih = ? WHERE id = 1")
        .Bind(1, FormatIsoDate(today()))
        .Execute();
}
