"""Words a player may not bank even though a source lists them: offensive words, abbreviations
written as words, Roman numerals and strings without a vowel."""

import json
import os
import re
import subprocess
import tempfile

from folding import BoardSpelling
from hunspell import SourceError

# The maintained list of offensive words, taken from the npm registry when the dictionaries are
# built. Pinned, so that a rebuild gives the same dictionaries until the pin is moved.
NAUGHTY_WORDS_PACKAGE = "naughty-words"
NAUGHTY_WORDS_VERSION = "1.2.0"

OWN_LISTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "refused")

# Letters that make a syllable; a word without any is an abbreviation or a symbol (DVD, PDF).
VOWELS = {
    "tr": frozenset("AEIİOÖUÜ"),
    "en": frozenset("AEIOUY"),
    "de": frozenset("AEIOUYÄÖÜ"),
    "es": frozenset("AEIOUY"),
    "fr": frozenset("AEIOUY"),
    "it": frozenset("AEIOUY"),
    "nl": frozenset("AEIOUY"),
    "ru": frozenset("АЕИОУЫЭЮЯ"),
}

ROMAN_NUMERAL = re.compile(r"^M{0,3}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})$")

# Words of these languages that happen to read as Roman numerals.
ROMAN_WORDS = {
    "en": frozenset({"MIX"}),
    "de": frozenset({"MIX"}),
    "fr": frozenset({"DIX"}),
    "nl": frozenset({"MIX"}),
}


def IsVowelless(language, word):
    vowels = VOWELS.get(language)
    return vowels is not None and not any(c in vowels for c in word)


def IsRomanNumeral(language, word):
    """A Latin-letter word that spells a Roman numeral (CLII, XIV) and is no word of its own."""
    if language not in VOWELS or language == "ru" or not ROMAN_NUMERAL.match(word):
        return False
    return word not in ROMAN_WORDS.get(language, frozenset())


def NotAWord(language, word):
    return IsVowelless(language, word) or IsRomanNumeral(language, word)


def KatakanaToHiragana(text):
    return "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" else c for c in text)


def OffensiveSpellings(language, entries):
    """The board spellings of a list's entries (phrases and entries a board cannot spell go)."""
    words = set()
    for entry in entries:
        entry = entry.strip()
        if language == "ja":
            entry = KatakanaToHiragana(entry)
        spelled = BoardSpelling(language, entry)
        if spelled:
            words.add(spelled)
    return words


class Refused:
    """Words refused outright, stems whose every form is refused, and words kept although a
    list refuses them."""

    def __init__(self, words=(), stems=(), kept=()):
        self.words = set(words)
        self.stems = tuple(stems)
        self.kept = set(kept)

    def __or__(self, other):
        return Refused(self.words | other.words, self.stems + other.stems,
                       self.kept | other.kept)

    def __contains__(self, word):
        if word in self.kept:
            return False
        return word in self.words or word.startswith(self.stems)


def ReadOwnList(language, folder=OWN_LISTS):
    """Our reviewed list, one word a line as the board spells it; # starts a comment. A word
    ending in * stands for every word that begins with it (FUCK* refuses FUCKER too); a word
    after + is kept although the maintained list refuses it (its everyday sense comes first:
    Italian +PESCE, fish)."""
    path = os.path.join(folder, language + ".txt")
    words = set()
    stems = []
    kept = set()
    try:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                word = line.split("#", 1)[0].strip()
                if not word:
                    continue
                keep = word.startswith("+")
                stem = word.endswith("*")
                word = word.strip("+*")
                if not word or BoardSpelling(language, word) != word and not stem:
                    raise SourceError(f"{path}:{number}: {word!r} is not spelled as a board "
                                      "spells it")
                if keep:
                    kept.add(word)
                elif stem:
                    stems.append(word)
                else:
                    words.add(word)
    except OSError as error:
        raise SourceError(f"{path}: cannot read ({error.strerror})") from error
    return Refused(words, stems, kept)


def ReadNaughtyWords(folder, language):
    path = os.path.join(folder, language + ".json")
    try:
        with open(path, encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError) as error:
        raise SourceError(f"{path}: cannot read the offensive word list ({error})") from error
    if not isinstance(entries, list) or not all(isinstance(e, str) for e in entries):
        raise SourceError(f"{path}: not an array of strings")
    return Refused(OffensiveSpellings(language, entries))


class NaughtyWords:
    """The maintained list, installed into a temporary folder for one build."""

    def __enter__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="naughty-words.")
        package_version = f"{NAUGHTY_WORDS_PACKAGE}@{NAUGHTY_WORDS_VERSION}"
        try:
            result = subprocess.run(
                ["npm", "install", "--no-save", "--no-audit", "--no-fund", "--no-package-lock",
                 "--prefix", self.folder.name, package_version], capture_output=True, text=True, check=False)
        except OSError as error:
            self.folder.cleanup()
            raise SourceError(f"npm: cannot run ({error.strerror}); install npm") from error
        if result.returncode != 0:
            self.folder.cleanup()
            raise SourceError(f"npm install {package_version} failed: {result.stderr.strip()[-400:]}")
        self.package = os.path.join(self.folder.name, "node_modules", NAUGHTY_WORDS_PACKAGE)
        with open(os.path.join(self.package, "package.json"), encoding="utf-8") as f:
            self.version = json.load(f).get("version", "?")
        return self

    def __exit__(self, *exc):
        self.folder.cleanup()

    def Words(self, language):
        return ReadNaughtyWords(self.package, language)
