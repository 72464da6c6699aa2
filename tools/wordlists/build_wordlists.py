#!/usr/bin/env python3
"""Builds the game's dictionaries resources/wordlists/<code>.json from Debian word lists.

Usage: build_wordlists.py [--languages tr,en,...] [--out DIR] | --self-test
The source packages are installed by install-sources.sh next to this file.
"""

import argparse
import json
import os
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from folding import LANGUAGES, BoardSpelling  # noqa: E402
from hunspell import SourceError  # noqa: E402
from names import CommonWords, ForeignNames  # noqa: E402
from filters import NAUGHTY_WORDS_PACKAGE, NaughtyWords, NotAWord, ReadOwnList  # noqa: E402
from sources import SOURCES, CheckLicence, PackageVersion, PlainWordList, ReadSource  # noqa: E402

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_OUT = os.path.join(REPO, "resources", "wordlists")
REBUILD_COMMAND = "tools/wordlists/install-sources.sh && python3 tools/wordlists/build_wordlists.py"
# A dictionary is read whole when the game screen opens; a larger file means a source changed.
MAX_BYTES = 8 * 1024 * 1024
# Russian inflects so richly that all its forms would not fit: forms longer than this stay only
# when they are headwords. Level words are headwords, and longer extra words are rare finds.
INFLECTED_MAX_LENGTH = {"ru": 8}


def WriteAtomically(path, text):
    """Writes through a temporary file in the same folder so a reader never sees half a file."""
    folder = os.path.dirname(path)
    handle, temporary = tempfile.mkstemp(dir=folder, prefix="." + os.path.basename(path) + ".")
    try:
        with os.fdopen(handle, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def DictionaryJson(words):
    # One word a line keeps the committed file readable in a diff.
    lines = ",\n".join(json.dumps(w, ensure_ascii=False) for w in words)
    return '{"wordsarray":[\n' + lines + "\n]}\n"


def ForeignProperNouns():
    """Proper nouns of the English, Dutch and Italian lists, to tell German names from nouns."""
    return ForeignNames([PlainWordList(source.files[0]) for language in ("en", "nl", "it")
                         for source in SOURCES[language] if source.kind == "plain"])


def BoardWords(language, entries, foreignNames):
    common = CommonWords(language, entries, foreignNames)
    words = {BoardSpelling(language, entry) for entry in common}
    words.discard(None)
    return words


def ContentWords(language):
    """The words of the language's levels and daily puzzles: a level word is always a word."""
    words = set()
    for folder, wordField in (("levels", 1), ("daily", 2)):
        path = os.path.join(REPO, "content", folder, language + ".txt")
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                fields = [field.strip() for field in line.split("|")]
                if len(fields) <= wordField:
                    raise SourceError(f"{path}:{number}: no word field")
                words.update(fields[wordField].split())
    return words


def BuildWords(language, foreignNames, refused):
    """The dictionary of a language: its sources' board words less the refused ones and the
    strings that are no words, and every word of its levels and daily puzzles."""
    entries, headwords = ReadSource(language)
    words = BoardWords(language, entries, foreignNames)
    limit = INFLECTED_MAX_LENGTH.get(language)
    if limit is not None:
        kept = BoardWords(language, headwords, foreignNames)
        words = {w for w in words if len(w) <= limit or w in kept}
    words = {w for w in words if w not in refused and not NotAWord(language, w)}
    return sorted(words | ContentWords(language))


def ReadCount(path):
    try:
        with open(path, encoding="utf-8") as f:
            document = json.load(f)
    except (OSError, ValueError) as error:
        raise SourceError(f"{path}: cannot read the built dictionary ({error})") from error
    words = document.get("wordsarray") if isinstance(document, dict) else None
    if not isinstance(words, list):
        raise SourceError(f"{path}: no \"wordsarray\" array")
    return len(words)


def SourcesMarkdown(out, naughtyVersion):
    rows = []
    files = []
    for language in LANGUAGES:
        path = os.path.join(out, language + ".json")
        size = os.path.getsize(path) / (1024 * 1024)
        sources = SOURCES[language]
        rows.append(f"| {language} | " +
                    " | ".join("<br>".join(column(s) for s in sources) for column in (
                        lambda s: s.package, lambda s: PackageVersion(s.package),
                        lambda s: s.licence)) +
                    f" | {ReadCount(path)} | {size:.1f} MB |")
        for s in sources:
            files.append(f"- {language}: {s.package}: " +
                         ", ".join("`" + os.path.basename(f) + "`" for f in s.files))
    files = "\n".join(files)
    return f"""# Dictionary sources

Every `<code>.json` here is generated from Debian 12 packages; do not edit it by hand.
Rebuild all nine from the repository root, as root (the first step installs the packages; the
build itself needs npm, which installs the offensive word list into a temporary folder):

```
{REBUILD_COMMAND}
```

| Code | Package | Version | Licence | Words | Size |
|---|---|---|---|---|---|
{chr(10).join(rows)}

The licence texts are in each package's copyright file under the documentation folder.

Offensive words: the npm package `{NAUGHTY_WORDS_PACKAGE}` {naughtyVersion} (CC-BY-4.0), one list
for each of the nine languages, and our own reviewed list in `tools/wordlists/refused/<code>.txt`:
the words and forms the maintained list misses, and the everyday words it refuses for a second,
slang sense, which we keep (Italian PESCE, fish; Dutch NICHT, niece).

## Files read

{files}

The spell-checker dictionaries (Turkish, Russian, Italian, and Spanish next to its word list) are
expanded: every stem with each of its affix rules. Russian keeps inflected forms up to 8 letters
and headwords up to 10, which keeps its file a size the game reads quickly. Japanese uses the
readings of the okuri-nasi entries (entries with an inflected ending are skipped), leaving out a
reading when every kanji spelling of it is a name: listed in skkdic-extra's dictionaries of
surnames, given names, places, stations and companies (`SKK-JISYO.jinmei`, `.geo`, `.station`,
`.propernoun`, `.fullname`) or annotated as a name. It adds the dictionary forms of mecab-ipadic's
verbs and adjectives (たべる, あたらしい) by their readings in hiragana. Words of two kana come
only from mecab-ipadic's common nouns (名詞 一般) spelled with one kanji or in kana, and from those
verbs and adjectives: of all pairs of kana most would otherwise be some rare reading.

## Rules

- Proper nouns and abbreviations go: entries with a capital letter, entries in capitals, entries
  with dots. German writes every noun with a capital: there an entry goes as a name only when the
  English, Dutch or Italian list knows it only as a name (no list has it in lower case) and German
  lists it neither in lower case, nor with a plural or case ending (Rabe, Raben), nor at the end
  of two or more compounds (Stadtmitte, Bildmitte).
- Offensive words go: every entry of the maintained list and of our own list, but for the
  everyday words our list keeps.
- Strings that are no words go: without a vowel (DVD, PDF, BLDG; Y counts as a vowel outside
  Turkish), and Roman numerals (CLII, XIV) other than a few real words (MIX; French DIX).
- Words are upper-cased by the language's rules (Turkish i to İ and ı to I, German ß to SS) and
  folded as the boards spell them: Spanish keeps Ñ and drops other accents, French and Italian drop
  accents and cedillas and write Œ as OE, Russian writes Ё as Е.
- A word stays only when every letter is in the board alphabet (no apostrophes, hyphens, digits or
  other accents) and it has 3 to 10 letters (Japanese 2 to 10 hiragana, small kana and ー, not
  starting with a small kana or ー).
- Every word of the language's levels and daily puzzles (`content/levels/<code>.txt`,
  `content/daily/<code>.txt`) is added: the sources miss some loanwords and everyday words.
- No duplicates after folding; sorted by code point.
"""


def Build(languages, out):
    for language in LANGUAGES:
        for source in SOURCES[language]:
            PackageVersion(source.package)
            CheckLicence(source)
    foreignNames = ForeignProperNouns() if "de" in languages else frozenset()
    with NaughtyWords() as naughty:
        refused = {language: naughty.Words(language) | ReadOwnList(language)
                   for language in languages}
        version = naughty.version
    for language in languages:
        words = BuildWords(language, foreignNames, refused[language])
        if not words:
            raise SourceError(f"{language}: no words left from its sources")
        text = DictionaryJson(words)
        size = len(text.encode("utf-8"))
        if size > MAX_BYTES:
            raise SourceError(f"{language}: {size} bytes is over the {MAX_BYTES} byte limit")
        WriteAtomically(os.path.join(out, language + ".json"), text)
        print(f"{language}: {len(words)} words, {size / (1024 * 1024):.1f} MB")
    WriteAtomically(os.path.join(out, "SOURCES.md"), SourcesMarkdown(out, version))


def ParseLanguages(text):
    languages = [code for code in text.split(",") if code]
    unknown = [code for code in languages if code not in LANGUAGES]
    if unknown or not languages:
        raise argparse.ArgumentTypeError(
            f"unknown language {', '.join(unknown) or '(none)'}; use some of {','.join(LANGUAGES)}")
    return languages


def Main():
    parser = argparse.ArgumentParser(description="Build the game's dictionaries.")
    parser.add_argument("--languages", type=ParseLanguages, default=list(LANGUAGES),
                        help="comma-separated codes (default: all nine)")
    parser.add_argument("--out", default=DEFAULT_OUT, help="output folder")
    parser.add_argument("--self-test", action="store_true", help="check the rules and exit")
    args = parser.parse_args()
    if args.self_test:
        from selftest import RunSelfTest
        return RunSelfTest()
    if not os.path.isdir(args.out):
        print(f"error: {args.out}: no such folder", file=sys.stderr)
        return 1
    try:
        Build(args.languages, args.out)
    except SourceError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(Main())
