"""Spelling a source word the way a board of one language spells it.

The alphabets mirror src/content/Alphabet.cpp; the folding follows content/README.md.
"""

import unicodedata

LANGUAGES = ("tr", "en", "de", "es", "fr", "it", "ja", "nl", "ru")

LATIN = frozenset("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
ALPHABETS = {
    "tr": frozenset("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"),
    "en": LATIN,
    "nl": LATIN,
    "de": LATIN | frozenset("ÄÖÜ"),
    "es": LATIN | frozenset("Ñ"),
    "fr": LATIN,
    "it": LATIN,
    "ru": frozenset(chr(c) for c in range(ord("А"), ord("Я") + 1)),
    "ja": frozenset(chr(c) for c in range(ord("ぁ"), ord("ゖ") + 1)) | frozenset("ー"),
}

# No Japanese word begins with a small kana or the long mark; readings that do are suffixes.
JAPANESE_NO_START = frozenset("ぁぃぅぇぉっゃゅょゎゕゖー")

MIN_LENGTH = {"ja": 2}
DEFAULT_MIN_LENGTH = 3
MAX_LENGTH = 10


def StripMarks(letters):
    """Drops the combining marks of every letter (É -> E, Ç -> C)."""
    decomposed = unicodedata.normalize("NFD", letters)
    return "".join(c for c in decomposed if unicodedata.category(c) != "Mn")


def UpperCase(language, word):
    """Upper-cases by the language's rules: Turkish dotted and dotless i, German ß as SS."""
    if language == "ja":
        return word
    if language == "tr":
        word = word.replace("i", "İ").replace("ı", "I")
    return word.upper()


def FoldAccents(language, word):
    """Folds what the board of the language does not show into letters it does."""
    if language == "es":
        # Ñ is a letter of its own; every other accent goes.
        return "Ñ".join(StripMarks(part) for part in word.split("Ñ"))
    if language in ("fr", "it"):
        return StripMarks(word.replace("Œ", "OE"))
    if language == "ru":
        return word.replace("Ё", "Е")
    return word


def Spells(language, word):
    alphabet = ALPHABETS[language]
    if language == "ja" and word[:1] in JAPANESE_NO_START:
        return False
    return bool(word) and all(c in alphabet for c in word)


def LengthFits(language, word):
    return MIN_LENGTH.get(language, DEFAULT_MIN_LENGTH) <= len(word) <= MAX_LENGTH


def BoardSpelling(language, word):
    """The board spelling of a source word, or None when a board of the language cannot hold it
    (letters outside its alphabet after folding, or a length the boards do not use)."""
    folded = FoldAccents(language, UpperCase(language, unicodedata.normalize("NFC", word)))
    if not Spells(language, folded) or not LengthFits(language, folded):
        return None
    return folded
