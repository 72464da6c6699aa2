"""Drops proper nouns and abbreviations from a source word list.

The Debian lists write proper nouns with a capital first letter and abbreviations in capitals
or with dots. German writes every noun with a capital, so there a capitalised entry counts as a
proper noun only when another language's list knows it as one and German lists none of the
endings a common noun takes.
"""

# Plural and case endings of German common nouns; a name takes at most the genitive -s. Some are
# left out because after a name they make another word: -er its people (Berliner), -e another
# name (Gabriele of Gabriel).
GERMAN_NOUN_ENDINGS = ("en", "n", "es", "nen", "se", "sen", "ses")
# A form ending so is a form of a listed noun (Raben of Rabe); -es and -se are left out, they make
# names of names too (Georges of Georg).
GERMAN_FORM_ENDINGS = ("en", "n", "nen", "sen", "ses")
# A word that ends this many compounds of the list (Stadtmitte, Bildmitte) is a noun.
COMPOUND_TAILS = 2
MIN_COMPOUND_HEAD = 3
# First parts that make a place of a place (Südafrika, Niedersachsen): such compounds say nothing
# about the second part being a common noun.
PLACE_HEADS = frozenset("nord süd ost west mittel zentral latein nieder ober unter neu alt groß "
                        "klein inner hinter vorder".split())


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


def ForeignNames(entryLists):
    """The proper nouns of other languages' lists, less those that more of the lists write in
    lower case than as a name (Internet: a name in one list, internet in two)."""
    asName = {}
    lowered = []
    for entries in entryLists:
        for name in ProperNouns(entries):
            asName[name] = asName.get(name, 0) + 1
        lowered.append({w for w in entries if not HasUpper(w)})
    return {name for name, count in asName.items()
            if count >= sum(name.lower() in lower for lower in lowered)}


def CompoundTails(entries, known, candidates):
    """The lower-case candidates that end at least two capitalised compounds of the list whose
    first part is a word of the list too (Stadt|mitte, Bild|mitte)."""
    wanted = {c.lower() for c in candidates}
    counts = {}
    for word in entries:
        if not HasUpper(word[:1]):
            continue
        lower = word.lower()
        for i in range(MIN_COMPOUND_HEAD, len(word) - 2):
            tail = lower[i:]
            if tail not in wanted:
                continue
            head = word[:i]
            if head.lower().rstrip("s") in PLACE_HEADS:
                continue
            if head in known or head.lower() in known or (head[-1:] == "s" and head[:-1] in known):
                counts[tail] = counts.get(tail, 0) + 1
    return {tail for tail, count in counts.items() if count >= COMPOUND_TAILS}


def IsGermanProperNoun(word, known, foreignNames, compoundTails=frozenset()):
    """A capitalised German entry is a name when another list knows it only as one and German
    lists it neither in lower case, nor with a noun ending, nor at the end of compounds."""
    base = word
    if base not in foreignNames and base.endswith("s") and base[:-1] in foreignNames:
        base = base[:-1]
    if base not in foreignNames or base in GERMAN_MONTHS:
        return False
    # A noun made from a verb or adjective (Leben, Lebens of leben) is no name.
    if base.lower() in known:
        return False
    # A noun listed with its plural or case forms (Rabe, Raben; Fleck, Flecken) is no name.
    if any(base + ending in known for ending in GERMAN_NOUN_ENDINGS):
        return False
    for ending in GERMAN_FORM_ENDINGS:
        if word.endswith(ending) and word[: -len(ending)] in known:
            return False
    return base.lower() not in compoundTails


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
    tails = CompoundTails(entries, known, foreignNames)
    for word in entries:
        if IsAbbreviation(word) or HasUpper(word[1:]):
            continue
        if HasUpper(word[:1]) and IsGermanProperNoun(word, known, foreignNames, tails):
            continue
        kept.append(word)
    return kept
