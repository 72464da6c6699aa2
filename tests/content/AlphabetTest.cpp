/*
 * Checks which words can be spelled with the letters of a language. Letters must match exactly, so
 * lower case, an accent outside the set or katakana in a Japanese word fails, and the code EN is
 * not taken for en.
 */
#include "content/Alphabet.h"

#include <gtest/gtest.h>

TEST(Alphabet, SpellsWordsOfEachLanguage) {
    struct Case {
        const char* language;
        const char* word;
        bool spelled;
    };
    // The last word ends in the byte FF, which does not occur in UTF-8, so it must be refused.
    const Case cases[] = {
        {"tr", "ŞEKER", true},       {"tr", "İĞNE", true},    {"tr", "WEB", false},
        {"tr", "şeker", false},      {"en", "OCEAN", true},   {"en", "CAFÉ", false},
        {"de", "MÄDCHEN", true},     {"de", "STRAßE", false}, {"es", "NIÑO", true},
        {"es", "CANCIÓN", false},    {"fr", "JAUNE", true},   {"fr", "FRANÇAIS", false},
        {"ru", "ДОЖДЬ", true},       {"ru", "ЁЛКА", false},   {"ja", "ぴーなっつ", true},
        {"ja", "ピーナッツ", false}, {"nl", "OOST", true},    {"it", "BIANCO", true},
        {"en", "", false},           {"en", "AB\xFF", false},
    };
    for (const Case& c : cases) {
        auto alphabet = Alphabet::ForLanguage(c.language);
        ASSERT_TRUE(alphabet) << c.language;
        EXPECT_EQ(alphabet->Spells(c.word), c.spelled) << c.language << " " << c.word;
    }
    EXPECT_FALSE(Alphabet::ForLanguage("EN"));
    EXPECT_FALSE(Alphabet::ForLanguage("pt"));
}
