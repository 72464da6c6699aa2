"""The Debian packages the dictionaries are made from, and readers for their files."""

import re
import subprocess

from hunspell import Decode, ExpandDictionary, ReadText, SourceError

DICT = "/usr/share/dict/"
HUNSPELL = "/usr/share/hunspell/"
SKK = "/usr/share/skk/"
MECAB = "/usr/share/mecab/dic/ipadic/"
# Dictionaries of surnames, given names, places, stations and company names.
SKK_NAME_DICTIONARIES = ("jinmei", "geo", "station", "propernoun", "fullname")


class Source:
    def __init__(self, package, kind, files, licence, licenceMark):
        self.package = package
        self.kind = kind
        self.files = files
        # Short licence name for SOURCES.md, and a phrase its copyright file must contain, so a
        # new package version under another licence stops the build instead of slipping through.
        self.licence = licence
        self.licenceMark = licenceMark


def Hunspell(package, name, licence, licenceMark):
    return Source(package, "hunspell", [HUNSPELL + name + ".dic", HUNSPELL + name + ".aff"],
                  licence, licenceMark)


def Plain(package, name, licence, licenceMark):
    return Source(package, "plain", [DICT + name], licence, licenceMark)


# The morphological dictionary's verbs, adjectives and common nouns.
MECAB_FILES = ("Verb.csv", "Adj.csv", "Noun.csv")
# Two kana make so many readings that a quarter of all pairs would pass: words this short come
# only from common nouns and from verbs and adjectives in their dictionary form.
SHORT_READING = 2

# The word list of Spanish lacks plurals, verb forms and many everyday words; the spell-checker
# dictionary fills them in.
SOURCES = {
    "tr": [Hunspell("hunspell-tr", "tr_TR", "MPL-2.0",
                    "dictionaries/tr_TR/*\nCopyright: Harun Reşit Zafer\nLicense: MPL-2.0")],
    "en": [Plain("wamerican", "american-english", "SCOWL licence (permissive, parts public domain)",
                 "Permission to use, copy, modify, distribute and sell these word")],
    "de": [Plain("wngerman", "ngerman", "GPL-2+",
                 "Files: *\nCopyright: 1999-2016 Björn Jacke <bjoern@j3e.de>\nLicense: GPL-2+")],
    "es": [Plain("wspanish", "spanish", "Public domain", "Word list license: Public Domain."),
           Hunspell("hunspell-es", "es_ES", "GPL-3+ or LGPL-3+ or MPL-1.1+",
                    "Files: dictionaries/es/*\n"
                    "Copyright: Santiago Bosio <santiago.bosio@gmail.com>\n"
                    "License: GPL-3+ or LGPL-3+ or MPL-1.1+")],
    "fr": [Plain("wfrench", "french", "GPL-2+", "License: GPL-2+")],
    "it": [Plain("witalian", "italian", "GPL-3+", "License: GPL-3+"),
           Hunspell("hunspell-it", "it_IT", "GPL-3",
                    "Files: dictionaries/it_IT/*\n"
                    "Copyright: Copyright (C) 2020-2022, LibreItalia - Marina Latini")],
    "ja": [Source("skkdic", "skk", [SKK + "SKK-JISYO.L"], "GPL-2+",
                  "License: GPL-2+\n This dictionary is free software"),
           Source("skkdic-extra", "skk-names",
                  [SKK + "SKK-JISYO." + name for name in SKK_NAME_DICTIONARIES], "GPL-2+",
                  "Files: *\nCopyright: 1988-2015, Masahiko Sato"),
           Source("mecab-ipadic", "mecab", [MECAB + name for name in MECAB_FILES],
                  "BSD-3-Clause with the ICOT term",
                  "Files: *\nCopyright: 2000, 2001, 2002, 2003 Nara Institute of Science")],
    "nl": [Plain("wdutch", "dutch", "BSD or CC BY 3.0 (OpenTaal, user's choice)",
                 "- BSD, <http://www.opensource.org/licenses/bsd-license.php>")],
    "ru": [Hunspell("hunspell-ru", "ru_RU", "BSD-style (Alexander I. Lebedev)",
                    "Files: dictionaries/ru_RU/*\nCopyright: 1997-2008 Alexander I. Lebedev")],
}


def PackageVersion(package):
    try:
        result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                                capture_output=True, text=True, check=False)
    except OSError as error:
        raise SourceError(f"dpkg-query: cannot run ({error.strerror})") from error
    if result.returncode != 0 or not result.stdout:
        raise SourceError(f"package {package} is not installed "
                          "(run tools/wordlists/install-sources.sh)")
    return result.stdout


def CheckLicence(source):
    path = f"/usr/share/doc/{source.package}/copyright"
    text = Decode(ReadText(path), "utf-8", path)
    if source.licenceMark not in text:
        raise SourceError(f"{path}: licence changed, expected it to say {source.licenceMark!r}")


def PlainWordList(path):
    """One word a line, UTF-8."""
    return [line.strip() for line in Decode(ReadText(path), "utf-8", path).splitlines()
            if line.strip()]


OKURI_ARI = re.compile(r"[a-z]$")
# Annotations by which the main dictionary marks a candidate as a name.
NAME_ANNOTATION = re.compile(r"^(名|姓.*|人名.*|地名.*|\[(企業名|出版社名)\].*)$")


def SkkEntries(path):
    """reading -> [(candidate, annotation)] of an SKK dictionary (EUC-JP). Only readings are
    kept as words, so a candidate outside EUC-JP is decoded with a replacement mark."""
    text = ReadText(path).decode("euc_jp", errors="replace")
    entries = {}
    for number, line in enumerate(text.splitlines(), 1):
        if not line or line.startswith(";"):
            continue
        reading, space, candidates = line.partition(" ")
        if not space or not candidates.startswith("/"):
            raise SourceError(f"{path}:{number}: not a 'reading /candidate/' entry")
        if "\ufffd" in reading:
            raise SourceError(f"{path}:{number}: reading is not valid EUC-JP")
        listed = entries.setdefault(reading, [])
        for candidate in candidates.strip("/").split("/"):
            word, _, annotation = candidate.partition(";")
            if word:
                listed.append((word, annotation))
    return entries


def SkkNames(paths):
    """reading -> the candidates the name dictionaries list for it."""
    names = {}
    for path in paths:
        for reading, candidates in SkkEntries(path).items():
            names.setdefault(reading, set()).update(word for word, _ in candidates)
    return names


def SkkReadings(path, names):
    """The readings of the okuri-nasi entries that are not only names. A reading of an okuri-ari
    entry is a stem plus a romaji letter for the inflected ending, not a word on its own."""
    readings = []
    for reading, candidates in SkkEntries(path).items():
        if OKURI_ARI.search(reading):
            continue
        known = names.get(reading, set())
        if all(word in known or NAME_ANNOTATION.match(annotation)
               for word, annotation in candidates):
            continue
        readings.append(reading)
    return readings


def KatakanaToHiragana(text):
    return "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" else c for c in text)


def IsPlainNounSpelling(surface):
    """One kanji (水, 靴) or kana only (へや, ペン): the everyday spellings of a short noun; the
    two-kanji words that read as two kana (四肢, 彼我) are learned ones."""
    if len(surface) == 1 and "\u4e00" <= surface <= "\u9fff":
        return True
    return all("\u3041" <= c <= "\u30ff" for c in surface)


class MecabWords:
    """Readings in hiragana from the morphological dictionary: the dictionary forms of verbs
    and adjectives (たべる, あたらしい), and the short common nouns (名詞 一般) of two kana or
    fewer in a plain spelling."""

    def __init__(self, paths):
        self.inflecting = set()
        self.shortNouns = set()
        for path in paths:
            text = Decode(ReadText(path), "euc_jp", path)
            for number, line in enumerate(text.splitlines(), 1):
                fields = line.split(",")
                if len(fields) < 12:
                    raise SourceError(f"{path}:{number}: expected at least 12 fields")
                kind, sub, form, reading = fields[4], fields[5], fields[9], fields[11]
                if reading == "*":
                    continue
                reading = KatakanaToHiragana(reading)
                if kind in ("動詞", "形容詞") and sub == "自立" and form == "基本形":
                    self.inflecting.add(reading)
                elif (kind == "名詞" and sub == "一般" and len(reading) <= SHORT_READING and
                      IsPlainNounSpelling(fields[0])):
                    self.shortNouns.add(reading)


def JapaneseEntries(skkReadings, mecab):
    """The readings of the main dictionary longer than two kana, the verbs and adjectives, and
    the short common nouns."""
    words = [r for r in skkReadings if len(r) > SHORT_READING]
    words.extend(sorted(mecab.inflecting))
    words.extend(sorted(mecab.shortNouns))
    return words


def ReadSource(language):
    """The entries of a language's sources, and their headwords (every entry of a word list, the
    stems of a spell-checker dictionary)."""
    entries = []
    headwords = []
    sources = SOURCES[language]
    names = {}
    for source in sources:
        if source.kind == "skk-names":
            names = SkkNames(source.files)
    mecab = None
    for source in sources:
        if source.kind == "mecab":
            mecab = MecabWords(source.files)
    for source in sources:
        if source.kind in ("skk-names", "mecab"):
            continue
        if source.kind == "hunspell":
            forms, stems = ExpandDictionary(source.files[0], source.files[1])
        elif source.kind == "skk":
            forms = SkkReadings(source.files[0], names)
            if mecab is not None:
                forms = JapaneseEntries(forms, mecab)
            stems = forms
        else:
            forms = PlainWordList(source.files[0])
            stems = forms
        entries.extend(forms)
        headwords.extend(stems)
    return entries, headwords
