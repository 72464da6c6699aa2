/*
 * Checks the translated string tables, the lookup over them and the product settings that fill in
 * some of the texts. The key lists state what each table must hold; the tests merge them with
 * Union and compare the result with the real rows. Lookups through Localizable fall back to the
 * Turkish table when a language lacks a key, while each table's own lookup reports a miss. The
 * settings tests write small JSON files into a temporary folder and load them.
 */
#include "localization/Localizable.h"

#include "content/Utf8.h"
#include "engine/DebugLog.h"
#include "localization/ProductSettings.h"
#include "localization/Strings.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const LANGUAGES[] = {"tr", "en", "de", "es", "fr", "it", "ja", "nl", "ru"};

// These keys must be present in all nine tables. A key added to a table must be added to a list
// here as well, and the sizes asserted below changed with it, or the exact comparison fails.
const std::vector<std::string> COMMON_KEYS = {
    "anasayfa",
    "app_name",
    "cancel",
    "coins",
    "collect",
    "congs1",
    "contribution",
    "feedback",
    "great",
    "hasbeenfound1",
    "hasbeenfound2",
    "language",
    "level",
    "music",
    "next",
    "nice",
    "nocoins",
    "notification",
    "notification_content",
    "ok",
    "oyla",
    "perfect",
    "pickgift",
    "ratebasla",
    "ratebegendim",
    "ratebegenmedim",
    "rategelistirilebilir",
    "rateinfo",
    "ratelater",
    "ratesoru",
    "ratetebrikler",
    "ratetebriklerbegenmedim",
    "retentionGift",
    "retentionTitle",
    "search",
    "settings",
    "share",
    "shop",
    "shuffle",
    "sonboluminfo",
    "sound",
    "start",
    "surprisegift",
    "tutorialbucket",
    "tutorialhint",
    "tutorialsubject",
    "tutorialswipe",
    "watch",
    "watch_video",
    "whatsappshareinfo",
    "wonderful",
    "wordBucket",
    "words",
    "wordsinfo",
    "yenidenbasla",
};
// Complete only in the Turkish, Spanish and Russian tables. English has the first two keys and the
// other five tables have none, so there these texts come out in Turkish.
const std::vector<std::string> DAILY_PUZZLE_KEYS = {
    "dailypuzzle", "new",       "play",    "dailyWarning", "update",   "january",
    "february",    "march",     "april",   "may",          "june",     "july",
    "august",      "september", "october", "november",     "december",
};
// Held by the Turkish table alone, so the other languages get these names through the fallback:
// "japanese" in Dutch gives 日本語.
const std::vector<std::string> LANGUAGE_NAME_KEYS = {
    "turkish", "english", "german", "spanish", "french", "italian", "japanese", "dutch", "russian",
};
// The start-up check of the database and the notices of changes that cannot be saved.
const std::vector<std::string> STORAGE_KEYS = {
    "dbTitle",    "dbDamaged",    "dbForeign",    "dbIncomplete", "dbCannotCreate",
    "dbKeepInfo", "dbRetryInfo",  "dbKeepFailed", "dbKeepAside",  "dbRetry",
    "dbQuit",     "saveDiskFull", "saveReadOnly", "saveFailed",   "saveWorksAgain",
};
// The game screen's damaged-resource panel.
const std::vector<std::string> RESOURCE_KEYS = {"resTitle", "resLevelList", "resInfo"};
// Numbers kept as text in the Turkish table alone. The fallback gives every language the same
// value, so a change is made in one place.
const std::vector<std::string> NUMBER_KEYS = {
    "coin_kova",      "searchLetterCoin", "shuffleCoin",    "levelCoin25",
    "levelCoin75",    "rateUsCoin",       "ratecoin",       "dailypuzzle50",
    "dailypuzzle100", "dailypuzzle200",   "dailypuzzle500",
};

// The desktop advertisement cards' texts, in every table.
const std::vector<std::string> AD_CARD_KEYS = {
    "adHouseLabel", "adDailyTitle", "adDailyBody", "adLanguageTitle", "adLanguageBody",
    "adMapTitle",   "adMapBody",    "adClose",     "adVideoTitle",    "adVideoBody",
    "adVideoHint",  "adPopupTitle", "adPopupBody", "adPopupContinue", "adPopupWatch",
};
// The end-of-level recap's texts, in every table.
const std::vector<std::string> RECAP_KEYS = {"recapExtraWords"};

// The display options page of the settings panel, in every table.
const std::vector<std::string> DISPLAY_KEYS = {
    "displayOptions", "reducedMotion", "colourBlindPalette", "textSize",
    "textSizeNormal", "textSizeLarge", "textSizeLargest",    "displayNotSaved",
};

std::set<std::string> KeysOf(std::span<const StringEntry> rows) {
    std::set<std::string> keys;
    for (const StringEntry& row : rows)
        keys.emplace(row.key);
    return keys;
}

// Takes pointers because an initializer list of vectors would copy each one whole. A key found in
// more than one list counts once.
std::set<std::string> Union(std::initializer_list<const std::vector<std::string>*> lists) {
    std::set<std::string> keys;
    for (const auto* list : lists)
        keys.insert(list->begin(), list->end());
    return keys;
}

// The credit line is empty except in Italian, and the notification text is empty in Japanese. An
// empty text is a real entry, so it does not trigger the Turkish fallback.
bool IsDocumentedEmpty(const std::string& key, std::string_view language) {
    return (key == "contribution" && language != "it") ||
           (key == "notification_content" && language == "ja");
}

std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    // Resumes one character after each hit, so overlapping matches count too: "aa" is found twice
    // in "aaa".
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Lower-case letters of the Latin and Cyrillic scripts the tables use.
bool HasLowerCase(std::string_view text) {
    static const std::u32string LOWER = U"abcdefghijklmnopqrstuvwxyzàáâäçèéêëìíîïñòóôöùúûüÿßğış"
                                        U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    auto letters = utf8::Decode(text);
    // Text that is not valid UTF-8 counts as having lower case, so a check for capitals fails on
    // it instead of passing. Scripts without case, such as Japanese, contain none of the letters.
    return !letters || std::any_of(letters->begin(), letters->end(), [](char32_t c) {
        return LOWER.find(c) != std::u32string::npos;
    });
}

// Collects debug log lines for the life of a test instead of printing them.
class LogCapture {
public:
    // The sink holds this object's address, so the object must stay where it was built. The member
    // order matters: lines must exist before the initialiser of previous installs the sink.
    LogCapture()
        : previous(SetDebugLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    // Runs before lines is destroyed, so no message can reach a dead vector. Restoring the earlier
    // sink also lets captures nest.
    ~LogCapture() { SetDebugLogSink(previous); }

    std::vector<std::string> lines;

private:
    DebugLogSink previous;
};

} // namespace

// An unknown language gives "hata" and an unknown key gives "error". Matching is exact, without
// trimming or case folding, so "EN" and "en " are unknown languages. The German table lacks
// "march" and gives the Turkish MART, while "contribution" in English is present but empty and
// stays empty.
TEST(Localizable, LooksUpByLanguageWithTurkishFallback) {
    struct Case {
        const char* key;
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"update", "en", "LÜTFEN UYGULAMAYI GÜNCELLEYİNİZ!"},
        {"march", "de", "MART"},
        {"march", "es", "MARZO"},
        {"march", "ru", "МАРТ"},
        {"dailypuzzle", "en", "DAILY PUZZLE"},
        {"dailypuzzle", "fr", "GÜNLÜK BULMACA"},
        {"level", "tr", "SEVİYE"},
        {"level", "it", "LIVELLO"},
        {"level", "ja", "レベル"},
        {"hasbeenfound2", "ja", "は既に見つかっています"},
        {"hasbeenfound1", "es", "Ya se ha encontrado la palabra"},
        {"japanese", "nl", "日本語"},
        {"ratecoin", "ru", "+100"},
        {"notification_content", "es", "How about solving new puzzles?"},
        {"notification_content", "ja", ""},
        {"contribution", "en", ""},
        {"level", "EN", "hata"},
        {"level", "", "hata"},
        {"level", "en ", "hata"},
        {"level", "pt", "hata"},
        {"Level", "en", "error"},
        {"", "tr", "error"},
        {"shuffleCoin ", "de", "error"},
    };
    const LogCapture log;
    const Localizable strings;
    for (const Case& c : cases)
        EXPECT_EQ(strings.getString(c.key, c.language), c.text) << c.key << " in " << c.language;
    for (const char* language : LANGUAGES) {
        EXPECT_EQ(strings.getString("shuffleCoin", language), "40") << language;
        EXPECT_EQ(strings.getString("searchLetterCoin", language), "60") << language;
        EXPECT_EQ(strings.getString("nokey", language), "error") << language;
    }
}

TEST(Localizable, LogsTheUnknownKeyOrLanguage) {
    const LogCapture log;
    const Localizable strings;
    strings.getString("Level", "en");
    strings.getString("level", "EN");
    strings.getString("level", "en");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("\"Level\""), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("\"EN\""), std::string::npos) << log.lines[1];
}

TEST(Strings, EachTableHoldsExactlyItsKeys) {
    // Guards the lists themselves: without these counts, a key dropped from a list and from the
    // tables together would go unnoticed.
    ASSERT_EQ(COMMON_KEYS.size(), 55u);
    ASSERT_EQ(DAILY_PUZZLE_KEYS.size(), 17u);
    ASSERT_EQ(NUMBER_KEYS.size(), 11u);
    ASSERT_EQ(STORAGE_KEYS.size(), 15u);
    const std::vector<std::string> englishDaily = {"dailypuzzle", "new"};
    struct Case {
        const char* table;
        std::span<const StringEntry> rows;
        // Points to the table's own static lookup, which reports a miss as nullopt and applies no
        // fallback; that belongs to Localizable.
        std::optional<std::string_view> (*lookup)(std::string_view);
        std::set<std::string> keys;
    };
    ASSERT_EQ(AD_CARD_KEYS.size(), 15u);
    const std::set<std::string> common = Union(
        {&COMMON_KEYS, &STORAGE_KEYS, &RESOURCE_KEYS, &AD_CARD_KEYS, &RECAP_KEYS, &DISPLAY_KEYS});
    const std::set<std::string> withDaily =
        Union({&COMMON_KEYS, &STORAGE_KEYS, &RESOURCE_KEYS, &DAILY_PUZZLE_KEYS, &AD_CARD_KEYS,
               &RECAP_KEYS, &DISPLAY_KEYS});
    const Case cases[] = {
        {"TR", StringsTR::Entries(), &StringsTR::getString,
         Union({&COMMON_KEYS, &STORAGE_KEYS, &RESOURCE_KEYS, &DAILY_PUZZLE_KEYS,
                &LANGUAGE_NAME_KEYS, &NUMBER_KEYS, &AD_CARD_KEYS, &RECAP_KEYS, &DISPLAY_KEYS})},
        {"EN", StringsEN::Entries(), &StringsEN::getString,
         Union({&COMMON_KEYS, &STORAGE_KEYS, &RESOURCE_KEYS, &englishDaily, &AD_CARD_KEYS,
                &RECAP_KEYS, &DISPLAY_KEYS})},
        {"DE", StringsDE::Entries(), &StringsDE::getString, common},
        {"ES", StringsES::Entries(), &StringsES::getString, withDaily},
        {"FR", StringsFR::Entries(), &StringsFR::getString, common},
        {"IT", StringsIT::Entries(), &StringsIT::getString, common},
        {"JA", StringsJA::Entries(), &StringsJA::getString, common},
        {"NL", StringsNL::Entries(), &StringsNL::getString, common},
        {"RU", StringsRU::Entries(), &StringsRU::getString, withDaily},
    };
    // The Turkish table is the fallback and so holds every key: 55 + 15 + 3 + 17 + 9 + 11 + 15 + 1
    // + 8 = 134. The sum comes out only if no two lists share a key.
    ASSERT_EQ(cases[0].keys.size(), 134u);
    for (const Case& c : cases) {
        // The key set drops duplicates, so comparing sizes is what catches a key entered twice.
        EXPECT_EQ(c.rows.size(), c.keys.size()) << c.table;
        EXPECT_EQ(KeysOf(c.rows), c.keys) << c.table;
        // Every row is reachable through the lookup, and a key outside the table is not.
        for (const StringEntry& row : c.rows)
            EXPECT_EQ(c.lookup(row.key), row.text) << c.table << " " << row.key;
        // Only the Turkish table holds both lists, so each of the others must report some of these
        // keys as absent rather than borrow the Turkish text.
        for (const std::string& key : Union({&DAILY_PUZZLE_KEYS, &NUMBER_KEYS}))
            if (!c.keys.contains(key)) {
                EXPECT_FALSE(c.lookup(key).has_value()) << c.table << " " << key;
            }
        EXPECT_FALSE(c.lookup("anasayfa_").has_value()) << c.table;
    }
}

TEST(Strings, EveryTextIsWellFormed) {
    const Localizable strings;
    for (const char* language : LANGUAGES) {
        for (const std::string& key : Union({&COMMON_KEYS, &STORAGE_KEYS, &RESOURCE_KEYS,
                                             &DAILY_PUZZLE_KEYS, &LANGUAGE_NAME_KEYS, &NUMBER_KEYS,
                                             &AD_CARD_KEYS, &RECAP_KEYS, &DISPLAY_KEYS})) {
            // Read through Localizable, so the fallback and the placeholder filling are applied
            // first and the final text is what gets checked.
            const std::string text = strings.getString(key, language);
            SCOPED_TRACE(key + " in " + language + ": " + text);
            EXPECT_EQ(text.empty(), IsDocumentedEmpty(key, language));
            EXPECT_TRUE(utf8::Decode(text).has_value());
            EXPECT_EQ(Count(text, "<color=#"), Count(text, "</color>"));
            EXPECT_EQ(text.find('{'), std::string::npos) << "unfilled placeholder";
            // Composed messages put one blank between a text and an inserted word.
            EXPECT_EQ(text.find("  "), std::string::npos) << "double space";
            if (!text.empty()) {
                EXPECT_NE(text.front(), ' ') << "leading space";
                EXPECT_NE(text.back(), ' ') << "trailing space";
            }
        }
    }
}

TEST(Strings, TutorialSwipeHighlightsTheFirstLevelWord) {
    const std::pair<const char*, const char*> words[] = {
        {"tr", "ŞEKER"},  {"en", "OCEAN"},      {"de", "MEER"}, {"es", "VERANO"}, {"fr", "JAUNE"},
        {"it", "BIANCO"}, {"ja", "ぴーなっつ"}, {"nl", "OOST"}, {"ru", "ДОЖДЬ"},
    };
    const Localizable strings;
    for (const auto& [language, word] : words) {
        const std::string text = strings.getString("tutorialswipe", language);
        EXPECT_NE(text.find(std::string("<color=#ec8bf5>") + word + "</color>"), std::string::npos)
            << language << ": " << text;
        EXPECT_NE(text.find("Zephyra"), std::string::npos) << language << ": " << text;
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The Spanish text opens with the English greeting.
    EXPECT_EQ(strings.getString("tutorialswipe", "es").rfind("Welcome to Zephyra!", 0), 0u);
}

TEST(Strings, CapitalLabelsStayCapitalInEveryLanguage) {
    const Localizable strings;
    std::size_t capitalKeys = 0;
    // The English table chooses the keys: a text with at least one letter A to Z and no lower case
    // is a capital label, and its key must then have no lower case in any language. "dailypuzzle"
    // qualifies with DAILY PUZZLE, and French passes with the Turkish GÜNLÜK BULMACA.
    for (const StringEntry& row : StringsEN::Entries()) {
        if (row.text.empty() || HasLowerCase(row.text) ||
            std::none_of(row.text.begin(), row.text.end(),
                         [](char c) { return c >= 'A' && c <= 'Z'; }))
            continue;
        ++capitalKeys;
        for (const char* language : LANGUAGES) {
            const std::string text = strings.getString(row.key, language);
            EXPECT_FALSE(HasLowerCase(text)) << row.key << " in " << language << ": " << text;
        }
    }
    // The fixed count keeps the loop from passing on nothing: a label that gains a lower-case
    // letter in English would otherwise just drop out of the check.
    EXPECT_EQ(capitalKeys, 16u) << "the English capital labels changed";
}

TEST(Localizable, FillsInTheProductSettings) {
    const Localizable defaults;
    EXPECT_NE(defaults.getString("sonboluminfo", "tr").find("levels@zephyra-game.org"),
              std::string::npos);
    EXPECT_EQ(defaults.getString("contribution", "it"), "Traduzione italiana: Giulia Ferraro");

    // A value that looks like a placeholder is shown as it is, not expanded again.
    const Localizable custom(ProductSettings{"{italian_credit}", "Traduzione: Marco Bellini"});
    const std::string info = custom.getString("sonboluminfo", "tr");
    EXPECT_NE(info.find(" {italian_credit} adresine"), std::string::npos) << info;
    EXPECT_EQ(info.find("levels@zephyra-game.org"), std::string::npos) << info;
    EXPECT_EQ(custom.getString("contribution", "it"), "Traduzione: Marco Bellini");
    EXPECT_EQ(custom.getString("contribution", "en"), "");
}

// Gives each test an empty folder of its own, named after the test so that different tests run in
// parallel do not share one.
class ProductSettingsFile : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("zephyra-product-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, since TearDown is skipped then.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& json) const {
        auto file = folder / "product.json";
        // Binary mode writes the bytes unchanged. The temporary stream closes at the end of this
        // statement, so the file is complete before a test loads it.
        std::ofstream(file, std::ios::binary) << json;
        return file;
    }

    std::filesystem::path folder;
};

TEST_F(ProductSettingsFile, LoadsFieldsAndKeepsDefaultsForTheRest) {
    const ProductSettings defaults;
    // A missing file is no error; it yields the defaults.
    auto missing = LoadProductSettings(folder / "absent.json");
    EXPECT_EQ(missing.supportAddress, defaults.supportAddress);
    EXPECT_EQ(missing.italianCredit, defaults.italianCredit);

    auto both = LoadProductSettings(
        Write(R"({"support_address": "help@example.org", "italian_credit": "Grazie a Luca"})"));
    EXPECT_EQ(both.supportAddress, "help@example.org");
    EXPECT_EQ(both.italianCredit, "Grazie a Luca");

    // An empty credit is accepted and kept, unlike an empty support address, and is not replaced
    // by the default.
    auto partial = LoadProductSettings(Write(R"({"italian_credit": ""})"));
    EXPECT_EQ(partial.supportAddress, defaults.supportAddress);
    EXPECT_EQ(partial.italianCredit, "");
    EXPECT_TRUE(partial.interstitials);

    auto noAds = LoadProductSettings(Write(R"({"interstitials": false})"));
    EXPECT_FALSE(noAds.interstitials);

    // The shipped file must agree with the defaults in the code, so a change to either has to be
    // made in both. The build must define ZEPHYRA_SOURCE_DIR.
    auto shipped = LoadProductSettings(std::filesystem::path(ZEPHYRA_SOURCE_DIR) /
                                       "resources/settings/product.json");
    EXPECT_EQ(shipped.supportAddress, defaults.supportAddress);
    EXPECT_EQ(shipped.italianCredit, defaults.italianCredit);
    EXPECT_TRUE(shipped.interstitials);
}

TEST_F(ProductSettingsFile, RejectsBadFilesNamingFileAndProblem) {
    // Each entry pairs a file's content with words its error message must contain. In the two-line
    // credit the raw string keeps the backslash, so it is the JSON parser that turns \n into a
    // line break.
    const std::pair<const char*, const char*> cases[] = {
        {"", "is not valid JSON"},
        {R"({"support_address": "a@b.org",)", "is not valid JSON"},
        {R"(["a@b.org"])", "must hold a JSON object"},
        {R"({"support_address": 5})", "\"support_address\" must be a string"},
        {R"({"italian_credit": null})", "\"italian_credit\" must be a string"},
        {R"({"support_address": ""})", "\"support_address\" must not be empty"},
        {R"({"italian_credit": "Riga uno\nRiga due"})", "\"italian_credit\" must be a single line"},
        {R"({"supportAddress": "a@b.org"})", "unknown field \"supportAddress\""},
        {R"({"support_address": "a@b.org", "support_address": "c@d.org"})", "given twice"},
        {R"({"interstitials": "no"})", "\"interstitials\" must be true or false"},
        {R"({"interstitials": true, "interstitials": false})", "given twice"},
    };
    for (const auto& [json, problem] : cases) {
        auto file = Write(json);
        try {
            LoadProductSettings(file);
            ADD_FAILURE() << "accepted " << json;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(problem), std::string::npos) << message;
        }
    }
    // A path that exists but is a folder must throw, unlike a missing file.
    EXPECT_THROW(LoadProductSettings(folder), std::runtime_error);
}
