"""Drops proper nouns and abbreviations from a source word list.

The Debian lists write proper nouns with a capital first letter and abbreviations in capitals
or with dots. German writes every noun with a capital, so there a capitalised entry counts as a
proper noun only when another language's list knows it as one and German lists none of the
endings a common noun takes.
"""

# Plural and case endings of German common nouns; a name takes at most the genitive -s.
GERMAN_NOUN_ENDINGS = ("e", "en", "n", "er", "ern", "es", "nen", "se", "sen", "ses")


def HasUpper(word):
    return any(c.isupper() for c in word)


def IsAbbreviation(word):
    cased = [c for c in word if c.isupper() or c.islower()]
    return "." in word or (len(cased) > 1 and all(c.isupper() for c in cased))


def ProperNouns(entries):
    """Capitalised entries of a list that has no lower-case form of them."""
    lower = {w for w in entries if not HasUpper(w)}
    return {w for w in entries if HasUpper(w) and w.lower() not in lower and not IsAbbreviation(w)}


# Month names are nouns that, like names, take only the genitive -s, and other languages
# capitalise them as names.
GERMAN_MONTHS = frozenset("Januar Februar März April Mai Juni Juli August September Oktober "
                          "November Dezember".split())


def IsGermanProperNoun(word, known, foreignNames):
    base = word
    if base not in foreignNames and base.endswith("s") and base[:-1] in foreignNames:
        base = base[:-1]
    if base not in foreignNames or base in GERMAN_MONTHS:
        return False
    # A noun made from a verb or adjective (Leben, Lebens of leben) is no name.
    if base.lower() in known:
        return False
    # A form of a German noun that is no name (Flecken of Fleck) is no name either.
    for ending in GERMAN_NOUN_ENDINGS + ("s",):
        stem = word[: -len(ending)]
        if word.endswith(ending) and stem in known and stem not in foreignNames:
            return False
    return not any(base + ending in known for ending in GERMAN_NOUN_ENDINGS)


def CommonWords(language, entries, foreignNames=frozenset()):
    """The entries that are neither proper nouns nor abbreviations. Outside German a capitalised
    entry goes: where its lower-case form is listed too, that form spells the same on a board."""
    kept = []
    if language != "de":
        for word in entries:
            if not HasUpper(word) and not IsAbbreviation(word):
                kept.append(word)
        return kept
    known = set(entries)
    for word in entries:
        if IsAbbreviation(word) or HasUpper(word[1:]):
            continue
        if HasUpper(word[:1]) and IsGermanProperNoun(word, known, foreignNames):
            continue
        kept.append(word)
    return kept
