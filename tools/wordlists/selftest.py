"""Checks of the folding, name, affix and reading rules on small made-up sources."""

import json
import os
import tempfile

from build_wordlists import DictionaryJson, WriteAtomically
from folding import BoardSpelling
from hunspell import ExpandDictionary, SourceError
from names import CommonWords
from sources import SkkNames, SkkReadings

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
]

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


def RunSelfTest():
    checks = Checks()
    CheckFolding(checks)
    CheckNames(checks)
    with tempfile.TemporaryDirectory() as folder:
        CheckAffixes(checks, folder)
        CheckReadings(checks, folder)
    with tempfile.TemporaryDirectory() as folder:
        CheckOutput(checks, folder)
    print(f"self-test: {checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0
