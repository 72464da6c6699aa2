"""Checks of the folding, name, affix and reading rules on small made-up sources."""

import json
import os
import tempfile

from build_wordlists import DEFAULT_OUT, DictionaryJson, WriteAtomically
from filters import NotAWord, ReadNaughtyWords, ReadOwnList
from folding import BoardSpelling
from hunspell import ExpandDictionary, SourceError
from names import CommonWords, ForeignNames
from sources import JapaneseEntries, MecabWords, SkkNames, SkkReadings

# (language, source word, board spelling or None when a board cannot hold it)
FOLDING_CASES = [
    ("tr", "iğne", "İĞNE"),
    ("tr", "ılık", "ILIK"),
    ("tr", "çiçekçi", "ÇİÇEKÇİ"),
    ("tr", "kâr", None),  # circumflex is not on Turkish boards
    ("tr", "Ankara'da", None),
    ("tr", "taxi", None),  # X is not a Turkish board letter
    ("de", "Straße", "STRASSE"),
    ("de", "süß", "SÜSS"),
    ("de", "Maß", "MASS"),  # length counts the board letters: 4, not 3
    ("de", "Käse", "KÄSE"),
    ("de", "Café", None),
    ("es", "canción", "CANCION"),
    ("es", "niño", "NIÑO"),
    ("es", "ñandú", "ÑANDU"),
    ("es", "pingüino", "PINGUINO"),
    ("fr", "français", "FRANCAIS"),
    ("fr", "cœur", "COEUR"),
    ("fr", "élève", "ELEVE"),
    ("fr", "aujourd'hui", None),
    ("it", "caffè", "CAFFE"),
    ("it", "città", "CITTA"),
    ("ru", "ёлка", "ЕЛКА"),
    ("ru", "йогурт", "ЙОГУРТ"),  # Й is a letter of its own, not И with a mark
    ("ru", "чай", "ЧАЙ"),
    ("ru", "pop", None),
    ("ja", "さくら", "さくら"),
    ("ja", "ちょっと", "ちょっと"),
    ("ja", "らーめん", "らーめん"),
    ("ja", "いぬ", "いぬ"),
    ("ja", "コーヒー", None),
    ("ja", "さくら色", None),
    ("ja", "か", None),
    ("ja", "っこ", None),
    ("ja", "ーる", None),
    ("en", "naïve", None),
    ("en", "rock-n-roll", None),
    ("en", "mp3s", None),
    ("en", "at", None),
    ("en", "abcdefghij", "ABCDEFGHIJ"),
    ("en", "abcdefghijk", None),
    ("nl", "één", None),
    ("nl", "ijsje", "IJSJE"),
]

# (language, source entries, proper nouns of other lists, entries kept)
NAME_CASES = [
    ("en", ["cat", "Cat", "Boston", "NASA", "etc.", "iPod"], set(), ["cat"]),
    ("ru", ["москва", "Москва", "Пушкин", "ЧПУ"], set(), ["москва"]),
    ("de",
     ["Haus", "Hauses", "Berlin", "Berlins", "Bach", "Baches", "April", "Aprils", "GmbH", "ABC",
      "Leben", "Lebens", "leben", "Fleck", "Flecken"],
     {"Berlin", "Bach", "April", "Leben", "Flecken"},
     ["Haus", "Hauses", "Bach", "Baches", "April", "Aprils", "Leben", "Lebens", "leben", "Fleck",
      "Flecken"]),
    # Nouns that are names elsewhere: listed with a noun ending (Raben), ending compounds (Mitte).
    # A name's people (Berliner) and another name made of it (Gabriele) make no noun of it.
    ("de",
     ["Rabe", "Raben", "Mitte", "Stadt", "Stadtmitte", "Bild", "Bildmitte", "Berlin", "Berliner",
      "Gabriel", "Gabriele", "Afrika", "Südafrika", "Nordafrika", "Süd", "Nord"],
     {"Rabe", "Raben", "Mitte", "Berlin", "Gabriel", "Gabriele", "Afrika"},
     ["Rabe", "Raben", "Mitte", "Stadt", "Stadtmitte", "Bild", "Bildmitte", "Berliner",
      "Südafrika", "Nordafrika", "Süd", "Nord"]),
]

# (lists of entries, the names they make together)
FOREIGN_NAME_CASES = [
    ([["Internet", "Otto", "cat"], ["internet", "Otto"], ["internet", "otto"]], {"Otto"}),
    ([["Boston"], ["boston"]], {"Boston"}),
]

# (language, board word, True when it is no word: no vowel or a Roman numeral)
NOT_A_WORD_CASES = [
    ("en", "DVD", True), ("en", "MPH", True), ("en", "BLDG", True), ("en", "CLII", True),
    ("en", "XIV", True), ("en", "MIX", False), ("en", "MYTH", False), ("en", "SKY", False),
    ("en", "CIVIL", False), ("fr", "DIX", False), ("es", "DIX", True), ("nl", "PDF", True),
    ("de", "LKW", True), ("de", "MÜLL", False), ("tr", "KRAL", False), ("tr", "TRT", True),
    ("ru", "МЛН", True), ("ru", "КОТ", False), ("ru", "ХХХ", True), ("ja", "ん", False),
]

NAUGHTY_EN = '["Bad Word", "jerk", "naïve", "Dolt"]'
NAUGHTY_JA = '["バカ", "ばか者", "あほ"]'
OWN_EN = "# reviewed\nFRAK*\nGIT  # also a program\n+DOLT  # kept\n"

# A morphological dictionary in its CSV form: surface, ids, cost, part of speech (4 fields),
# conjugation type and form, base form, reading, pronunciation.
MECAB_VERBS = """食べる,1,1,1,動詞,自立,*,*,一段,基本形,食べる,タベル,タベル
食べ,1,1,1,動詞,自立,*,*,一段,連用形,食べる,タベ,タベ
見る,1,1,1,動詞,自立,*,*,一段,基本形,見る,ミル,ミル
られる,1,1,1,動詞,接尾,*,*,一段,基本形,られる,ラレル,ラレル
"""
MECAB_ADJECTIVES = "新しい,1,1,1,形容詞,自立,*,*,形容詞・イ段,基本形,新しい,アタラシイ,アタラシイ\n"
MECAB_NOUNS = """水,1,1,1,名詞,一般,*,*,*,*,水,ミズ,ミズ
部屋,1,1,1,名詞,一般,*,*,*,*,部屋,ヘヤ,ヘヤ
へや,1,1,1,名詞,一般,*,*,*,*,へや,ヘヤ,ヘヤ
四肢,1,1,1,名詞,一般,*,*,*,*,四肢,シシ,シシ
ペン,1,1,1,名詞,一般,*,*,*,*,ペン,ペン,ペン
東京,1,1,1,名詞,固有名詞,地域,一般,*,*,東京,トウキョウ,トーキョー
"""
# SKK readings before the rule: two-kana readings that are no plain common noun go.
SKK_BEFORE = ["さくら", "しし", "みず", "ゆせ"]
JAPANESE_AFTER = ["さくら", "あたらしい", "たべる", "みる", "へや", "ぺん", "みず"]

# Words a player swipes that each shipped dictionary accepts (nouns, verbs and adjectives in the
# forms a board shows), and strings it refuses (abbreviations, numerals, offensive words, random
# letters).
EVERYDAY = {
    "tr": (["KEDİ", "KÖPEKLER", "ELMA", "GİTMEK", "GELDİ", "OKUYORUM", "GÜZEL", "BÜYÜK", "ÇİÇEK",
            "MİSKET", "AHUDUDU"],
           ["PİÇ", "AMCIK", "TRT", "ÇÖŞZ", "KRLM"]),
    "en": (["CAT", "HOUSES", "APPLE", "RUN", "RUNNING", "WROTE", "HAPPY", "BIGGER", "SKY", "MYTH",
            "MIX"],
           ["MPH", "BLDG", "CLII", "XIV", "DEPT", "FUCK", "QZX", "ABCDE"]),
    "de": (["HAUS", "KATZE", "MITTE", "RABEN", "INTERNET", "LAUFEN", "GING", "SCHÖN", "GRÖSSER",
            "BÄUME", "STRASSE"],
           ["BERLIN", "HAMBURG", "LKW", "USW", "ARSCH", "QXZ"]),
    "es": (["CASA", "PERRO", "COMER", "COMIMOS", "BONITO", "GRANDES", "NIÑO", "CANCION",
            "ARBOLES"],
           ["ETC", "PUTA", "MIERDA", "XIV", "QXZ", "JHS"]),
    "fr": (["MAISON", "CHAT", "MANGER", "MANGEONS", "BEAU", "BELLES", "DIX", "COEUR", "ELEVE"],
           ["PST", "QQN", "MERDE", "XIV", "QXZ"]),
    "it": (["CASA", "GATTO", "GIRAFFE", "MELONI", "ZEBRE", "POLPI", "MANGIARE", "MANGIO", "BELLO",
            "BELLE", "CITTA", "PESCE", "REGINA"],
           ["CAZZO", "XIV", "QXZ", "BBB"]),
    "ja": (["ねこ", "いぬ", "たべる", "のむ", "よむ", "あたらしい", "みる", "さくら", "みず", "へや"],
           ["おまんこ", "くそ", "ゆせ", "むひ", "ぐぶ", "ぬぬぬ"]),
    "nl": (["HUIS", "KAT", "LOPEN", "LIEP", "MOOI", "GROTER", "BOMEN", "FIETS", "SAFFIER",
            "PERENBOOM", "LEEFNET", "NICHT"],
           ["DVD", "PDF", "BTW", "WWW", "QXZ"]),
    "ru": (["КОТ", "СОБАКА", "ДОМ", "ЧИТАТЬ", "ЧИТАЮ", "КРАСИВЫЙ", "БОЛЬШАЯ", "ЕЛКА"],
           ["МЛН", "КПД", "СУКА", "БЛЯДЬ", "ЪЪЪ"]),
}

CYRILLIC_AFF = """SET UTF-8
SFX A Y 2
SFX A ий ая [гкх]ий
SFX A ий яя [^гкх]ий
PFX B Y 1
PFX B 0 не .
"""
CYRILLIC_DIC = "2\nлегкий/AB\nсиний/A\n"
CYRILLIC_FORMS = {"легкий", "легкая", "нелегкий", "нелегкая", "синий", "синяя"}

NUMERIC_AFF = """SET UTF-8
FLAG num
SFX 1 N 1
SFX 1 0 ler .

SFX 2 N 1
SFX 2 0 de .
"""
NUMERIC_DIC = "2\nev/1,2\nAnkara/2\n"
NUMERIC_FORMS = {"ev", "evler", "evde", "Ankara", "Ankarade"}

CONTINUATION_AFF = """SET UTF-8
FLAG UTF-8
SFX A Y 1
SFX A ar ación/S ar
SFX S Y 1
SFX S ón ones ón
"""
CONTINUATION_DIC = "1\neducar/A\teducar po:verb\n"
CONTINUATION_FORMS = {"educar", "educación", "educaciones"}

SKK_MAIN = """;; okuri-ari entries.
かk /書/
;; okuri-nasi entries.
さくら /桜/
きりしま /霧島/
たなか /田中;姓/
あおば /青葉/
こーひー /コーヒー/
"""
SKK_NAMES = "きりしま /霧島/\n"
SKK_READINGS = ["さくら", "あおば", "こーひー"]


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def Equal(self, what, actual, expected):
        if actual == expected:
            self.passed += 1
        else:
            self.failed += 1
            print(f"FAIL {what}: got {actual!r}, expected {expected!r}")


def WriteFile(folder, name, text, encoding="utf-8"):
    path = os.path.join(folder, name)
    with open(path, "w", encoding=encoding) as f:
        f.write(text)
    return path


def CheckFolding(checks):
    for language, word, expected in FOLDING_CASES:
        checks.Equal(f"fold {language} {word}", BoardSpelling(language, word), expected)


def CheckNames(checks):
    for language, entries, foreign, expected in NAME_CASES:
        kept = CommonWords(language, entries, foreign)
        checks.Equal(f"names {language} {entries}", kept, expected)


def CheckAffixes(checks, folder):
    for name, aff, dic, expected in [("cyrillic", CYRILLIC_AFF, CYRILLIC_DIC, CYRILLIC_FORMS),
                                     ("numeric", NUMERIC_AFF, NUMERIC_DIC, NUMERIC_FORMS),
                                     ("continuation", CONTINUATION_AFF, CONTINUATION_DIC,
                                      CONTINUATION_FORMS)]:
        forms, stems = ExpandDictionary(WriteFile(folder, name + ".dic", dic),
                                        WriteFile(folder, name + ".aff", aff))
        checks.Equal(f"expand {name}", set(forms), expected)
        checks.Equal(f"expand {name} forms are unique", len(forms), len(expected))
    for name, aff, dic, message in [
            ("unclosed", "SET UTF-8\nSFX A Y 1\nSFX A 0 s [ab\n", "1\nx/A\n", "unclosed '['"),
            ("short", "SET UTF-8\nSFX A Y 2\nSFX A 0 s .\n", "1\nx/A\n", "inside an affix class"),
            ("nocount", "SET UTF-8\n", "x\n", "stem count")]:
        dicPath = WriteFile(folder, name + ".dic", dic)
        affPath = WriteFile(folder, name + ".aff", aff)
        try:
            ExpandDictionary(dicPath, affPath)
            checks.Equal(f"malformed {name} is refused", "accepted", message)
        except SourceError as error:
            checks.Equal(f"malformed {name} names the problem", message in str(error), True)
            checks.Equal(f"malformed {name} names the file", name in str(error), True)


def CheckReadings(checks, folder):
    main = WriteFile(folder, "SKK-JISYO.test", SKK_MAIN, "euc_jp")
    names = SkkNames([WriteFile(folder, "SKK-JISYO.names", SKK_NAMES, "euc_jp")])
    checks.Equal("skk readings", SkkReadings(main, names), SKK_READINGS)


def CheckOutput(checks, folder):
    path = os.path.join(folder, "xx.json")
    WriteAtomically(path, DictionaryJson(["ABC", "ÇAY", "さくら"]))
    with open(path, encoding="utf-8") as f:
        text = f.read()
    checks.Equal("json words", json.loads(text), {"wordsarray": ["ABC", "ÇAY", "さくら"]})
    checks.Equal("json keeps UTF-8 letters", "ÇAY" in text and "\\u" not in text, True)
    checks.Equal("no temporary file left", sorted(os.listdir(folder)).count("xx.json"), 1)
    checks.Equal("only the output file", [n for n in os.listdir(folder) if n.startswith(".")], [])


def CheckForeignNames(checks):
    for lists, expected in FOREIGN_NAME_CASES:
        checks.Equal(f"foreign names {lists}", ForeignNames(lists), expected)


def CheckNotAWord(checks):
    for language, word, expected in NOT_A_WORD_CASES:
        checks.Equal(f"no word {language} {word}", NotAWord(language, word), expected)


def CheckRefused(checks, folder):
    WriteFile(folder, "en.json", NAUGHTY_EN)
    WriteFile(folder, "ja.json", NAUGHTY_JA)
    naughty = ReadNaughtyWords(folder, "en")
    checks.Equal("offensive list spelled as boards", naughty.words, {"JERK", "DOLT"})
    checks.Equal("offensive katakana read as hiragana", ReadNaughtyWords(folder, "ja").words,
                 {"ばか", "あほ"})
    WriteFile(folder, "en.txt", OWN_EN)
    refused = naughty | ReadOwnList("en", folder)
    for word, expected in [("JERK", True), ("GIT", True), ("FRAK", True), ("FRAKKING", True),
                           ("GITS", False), ("JERKY", False), ("AFRAK", False), ("DOLT", False)]:
        checks.Equal(f"refused {word}", word in refused, expected)
    WriteFile(folder, "de.txt", "ARSCH\nschlecht\n")
    try:
        ReadOwnList("de", folder)
        checks.Equal("own list in lower case is refused", "accepted", "an error")
    except SourceError as error:
        checks.Equal("own list names file and line", "de.txt:2" in str(error), True)
    WriteFile(folder, "fr.json", "{}")
    try:
        ReadNaughtyWords(folder, "fr")
        checks.Equal("offensive list of another form is refused", "accepted", "an error")
    except SourceError as error:
        checks.Equal("offensive list names the file", "fr.json" in str(error), True)


def CheckMecab(checks, folder):
    mecab = MecabWords([WriteFile(folder, "Verb.csv", MECAB_VERBS, "euc_jp"),
                        WriteFile(folder, "Adj.csv", MECAB_ADJECTIVES, "euc_jp"),
                        WriteFile(folder, "Noun.csv", MECAB_NOUNS, "euc_jp")])
    checks.Equal("mecab verbs and adjectives", mecab.inflecting, {"たべる", "みる", "あたらしい"})
    checks.Equal("mecab short common nouns", mecab.shortNouns, {"みず", "へや", "ぺん"})
    checks.Equal("japanese entries", JapaneseEntries(SKK_BEFORE, mecab), JAPANESE_AFTER)
    bad = WriteFile(folder, "Bad.csv", "水,1,1\n", "euc_jp")
    try:
        MecabWords([bad])
        checks.Equal("short mecab line is refused", "accepted", "an error")
    except SourceError as error:
        checks.Equal("short mecab line names file and line", "Bad.csv:1" in str(error), True)


def CheckShippedDictionaries(checks, folder=DEFAULT_OUT):
    for language, (accepted, refused) in EVERYDAY.items():
        path = os.path.join(folder, language + ".json")
        with open(path, encoding="utf-8") as f:
            words = set(json.load(f)["wordsarray"])
        checks.Equal(f"{language} accepts everyday words",
                     [w for w in accepted if w not in words], [])
        checks.Equal(f"{language} refuses non-words", [w for w in refused if w in words], [])


def RunSelfTest():
    checks = Checks()
    CheckFolding(checks)
    CheckNames(checks)
    CheckForeignNames(checks)
    CheckNotAWord(checks)
    with tempfile.TemporaryDirectory() as folder:
        CheckAffixes(checks, folder)
        CheckReadings(checks, folder)
    with tempfile.TemporaryDirectory() as folder:
        CheckRefused(checks, folder)
    with tempfile.TemporaryDirectory() as folder:
        CheckMecab(checks, folder)
    CheckShippedDictionaries(checks)
    with tempfile.TemporaryDirectory() as folder:
        CheckOutput(checks, folder)
    print(f"self-test: {checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0
