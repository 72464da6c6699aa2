#pragma once

#include "engine/LocalDate.h"
#include "storage/LevelEndRecord.h"
#include "storage/SaveProblem.h"
#include "storage/SqliteHelper.h"
#include "storage/StoredValue.h"
#include "storage/WalCheckpointer.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Every stored value of the game: progress per language slot, settings in row 1, half-played
// levels, solved daily puzzles and the gold date. The only code that issues SQL; every value
// from outside reaches SQL as a bound parameter.
//
// Every value read is checked: out of range it is taken as the nearest valid one, with one log
// line. Every change is one transaction; a change that cannot be stored (a full disk, a
// read-only file) is kept and tried again before the next one, and the game plays on.
class LogoDb : public SqliteHelper {
public:
    // Opens the database in `dataFolder`; a new file gets the four tables in one transaction.
    // Throws DatabaseError naming the file when it cannot be opened or set up (leaving no empty
    // file behind), and when it holds tables that are not the game's or lacks one of them:
    // such a file is never written to. `deviceLanguage` stands in for a stored language that
    // the game does not play.
    explicit LogoDb(const std::filesystem::path& dataFolder, TodaySource today = SystemToday,
                    std::string deviceLanguage = "en");
    // The same over an open connection it adopts, such as a database image in memory.
    LogoDb(sqlite3* connection, std::filesystem::path name, TodaySource today = SystemToday,
           std::string deviceLanguage = "en");
    // Tries the kept changes a last time; what still cannot be stored is named in the log.
    ~LogoDb() override;

    static constexpr const char* TABLE_USER = "User";
    static constexpr const char* TABLE_RETENTION_GOLD = "RetentionGold";
    static constexpr const char* TABLE_DAILY_PUZZLE = "DailyPuzzle";
    static constexpr const char* TABLE_SAVE_LEVEL = "SaveLevel";
    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_LEVEL = "level";
    static constexpr const char* KEY_SOUND = "sound";
    static constexpr const char* KEY_MUSIC = "music";
    static constexpr const char* KEY_LANGUAGE = "language";
    static constexpr const char* KEY_COIN = "coin";
    static constexpr const char* KEY_FREE_HINT = "free_hint";
    static constexpr const char* KEY_FREE_SEARCH = "free_search";
    static constexpr const char* KEY_FREE_SHUFFLE = "free_shuffle";
    static constexpr const char* KEY_BUCKET = "bucket";
    static constexpr const char* KEY_PREMIUM = "premium";
    static constexpr const char* KEY_NOTIFICATION = "notification";
    static constexpr const char* KEY_RATEUS = "rateus";
    static constexpr const char* KEY_FEATURE1 = "feature1";
    static constexpr const char* KEY_FEATURE2 = "feature2";
    static constexpr const char* KEY_FEATURE3 = "feature3";
    static constexpr const char* KEY_FEATURE4 = "feature4";
    static constexpr const char* KEY_FEATURE5 = "feature5";
    static constexpr const char* KEY_TARIH = "tarih";
    static constexpr const char* KEY_GUN = "gun";
    static constexpr const char* KEY_AY = "ay";
    static constexpr const char* KEY_YIL = "yil";
    static constexpr const char* KEY_MATRIX = "matrix";
    static constexpr const char* KEY_REMAIN_WORDS = "remain_words";

    // The 38 language codes in slot order: the row of a code has the code's slot as its id.
    static constexpr std::array<std::string_view, 38> SLOT_LANGUAGES = {
        "tr", "af", "ar", "bg", "cs", "da", "de", "el", "en", "es", "fa", "fi", "fr",
        "he", "hu", "id", "it", "ja", "ko", "ky", "lt", "lv", "mk", "ms", "nl", "no",
        "pl", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "th", "uk", "vi", "zh"};

    // Slot number of a code (1 to 38), -1 for any other text.
    static int getUserSira(std::string_view language);

    int getUserCount();
    void addUser(std::string_view language);
    void updateUserLanguage(std::string_view language);
    std::string getUserLanguage();

    int getUserSound();
    int getUserMusic();
    int getUserNotification();
    void updateUserSound();
    void updateUserMusic();
    void updateUserNotification();

    int getUserLevel(std::string_view language);
    // The stored level taken into 1 ... levelCount + 1 (levelCount + 1: every level finished).
    int getUserLevel(std::string_view language, int levelCount);
    void updateUserLevel(std::string_view language);
    void resetTables(std::string_view language);
    int getUserCoin(std::string_view language);
    void updateUserCoin(int coin, std::string_view language);
    int getUserFreeSearch(std::string_view language);
    int getUserFreeShuffle(std::string_view language);
    void updateUserFreeSearch(int amount, std::string_view language);
    void updateUserFreeShuffle(int amount, std::string_view language);
    int getUserBucket(std::string_view language);
    void updateUserBucket(std::string_view language, int wordcount);
    void updateUserBucketforRemainder(std::string_view language, int wordcount);
    void resetUserBucket(std::string_view language);

    bool checkIfLevelSaved(int user_level, std::string_view user_language);
    void saveLevel(std::string_view matrix, const std::vector<std::string>& _words, int user_level,
                   std::string_view language);
    std::string getSavedLevelMatrix(int user_level, std::string_view language);
    std::vector<std::string> getSavedLevelRemainWords(int user_level, std::string_view language);
    void deleteSavedLevel(int user_level, std::string_view language);

    void addDailyPuzzleSolvedDay(int day, int ay, int yil, std::string_view language);
    std::vector<int> getDailyPuzzleDayList(std::string_view language);
    // The distinct solved days of one month of one year, in ascending order: what the calendar
    // of that month shows and counts.
    std::vector<int> getDailyPuzzleDayList(std::string_view language, int month, int year);
    std::array<int, 2> getDailyPuzzleMonthYear(std::string_view language);
    // Deletes the language's solved days of every month but the current one.
    void checkNewMonth(std::string_view language);

    void addGunlukAltin();
    std::string getAltinTarih();
    void updateTarih();

    // Runs `change` as one transaction: all of its statements reach the file or none does.
    // When it cannot be stored it is rolled back, kept, and run again before the next change,
    // so it must capture by value and touch nothing but this database. Changes made inside
    // `change` join its transaction.
    void Change(const char* operation, std::function<void()> change);
    // The end of a level in one change: level, milestone coins, bucket words, the saved
    // board's removal and the solved daily puzzle.
    void recordLevelEnd(const LevelEndRecord& record);

    // Why changes are not being stored now (None while they are).
    SaveProblem WriteProblem() const { return writeProblem; }
    // A notice for the player when changes stop being stored (at opening or at a change), when
    // the reason changes, when saving works again, and for each change dropped because it can
    // never be stored; empty when there is nothing new to say.
    std::optional<SaveProblem> TakeWriteNotice();
    // Changes kept for the next try.
    std::size_t PendingChanges() const { return pending.size(); }

private:
    struct PendingChange {
        const char* operation;
        std::function<void()> run;
    };

    void SetUp(bool created);
    void FlushPending();
    void Exec(const char* sql);
    template <class T, class Read> T Guarded(const char* operation, T fallback, Read read);
    int ReadUserInt(const char* operation, const char* column, int id, int missing,
                    ValueRange range);
    void AddToUserColumn(const char* operation, const char* column, int id, int amount,
                         ValueRange range);
    void SetUserColumn(const char* operation, const char* column, int id, int value);
    void ToggleSetting(const char* operation, const char* column);
    int ReadSwitch(const char* operation, const char* column);
    int SlotOrLog(const char* operation, std::string_view language);
    void LogChecked(const std::string& where, const std::string& stored, const std::string& used);

    TodaySource today;
    std::string deviceLanguage;
    std::deque<PendingChange> pending;
    int changeDepth = 0;
    SaveProblem writeProblem = SaveProblem::None;
    std::optional<SaveProblem> notice;
    std::set<std::string> loggedValues;
    // Declared last: gone before the connection closes.
    std::unique_ptr<WalCheckpointer> checkpointer;
};
