"""Expands a spell-checker dictionary (.dic stems with .aff affix rules) into its word forms.

The packaged unmunch cannot do it for our two sources: it crashes on numeric flags (Turkish)
and tests affix conditions byte by byte, which is wrong for Cyrillic letter classes.
"""

import re


class SourceError(Exception):
    """A source file is missing or malformed; the message names the file and the problem."""


class AffixRule:
    def __init__(self, strip, add, condition, continuation):
        self.strip = strip
        self.add = add
        self.condition = condition
        # Flags of the suffix classes that may follow this one (a plural after a derivation).
        self.continuation = continuation


class AffixClass:
    def __init__(self, kind, cross):
        self.kind = kind
        self.cross = cross
        self.rules = []


def ConditionPattern(condition, kind, where):
    """Turns an affix condition ("[^aeiou]y", ".") into a regular expression anchored at the
    end of the stem for a suffix and at its start for a prefix."""
    parts = []
    i = 0
    while i < len(condition):
        c = condition[i]
        if c == ".":
            parts.append(".")
            i += 1
        elif c == "[":
            close = condition.find("]", i + 1)
            if close < 0:
                raise SourceError(f"{where}: unclosed '[' in condition {condition!r}")
            body = condition[i + 1 : close]
            negate = body.startswith("^")
            letters = body[1:] if negate else body
            letterClass = "".join(re.escape(x) for x in letters)
            parts.append("[" + ("^" if negate else "") + letterClass + "]")
            i = close + 1
        else:
            parts.append(re.escape(c))
            i += 1
    body = "".join(parts)
    return re.compile(body + "$" if kind == "SFX" else "^" + body)


def ReadText(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError as error:
        raise SourceError(f"{path}: cannot read ({error.strerror})") from error


def DetectEncoding(raw):
    match = re.search(rb"^SET\s+(\S+)", raw, re.MULTILINE)
    return match.group(1).decode("ascii") if match else "ISO-8859-1"


def Decode(raw, encoding, path):
    try:
        return raw.decode(encoding)
    except (UnicodeDecodeError, LookupError) as error:
        raise SourceError(f"{path}: not valid {encoding} ({error})") from error


class Affixes:
    """The affix classes and flag settings of one .aff file."""

    def __init__(self, path):
        raw = ReadText(path)
        self.encoding = DetectEncoding(raw)
        self.flagMode = "char"
        self.classes = {}
        self.noStem = set()
        lines = Decode(raw, self.encoding, path).splitlines()
        pending = 0
        current = None
        for number, line in enumerate(lines, 1):
            where = f"{path}:{number}"
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            key = fields[0]
            if pending:
                current.rules.append(self.ParseRule(fields, current, where))
                pending -= 1
                continue
            if key == "FLAG" and len(fields) > 1:
                self.flagMode = fields[1]
                if self.flagMode not in ("char", "num", "long", "UTF-8"):
                    raise SourceError(f"{where}: unknown flag type {self.flagMode!r}")
            elif key in ("NEEDAFFIX", "FORBIDDENWORD", "ONLYINCOMPOUND") and len(fields) > 1:
                self.noStem.add(fields[1])
            elif key == "COMPLEXPREFIXES":
                raise SourceError(f"{where}: COMPLEXPREFIXES is not supported")
            elif key in ("SFX", "PFX"):
                if len(fields) < 4 or not fields[3].isdigit():
                    raise SourceError(f"{where}: malformed {key} header")
                current = AffixClass(key, fields[2] == "Y")
                if fields[1] in self.classes:
                    raise SourceError(f"{where}: affix flag {fields[1]} defined twice")
                self.classes[fields[1]] = current
                pending = int(fields[3])
        if pending:
            raise SourceError(f"{path}: file ends inside an affix class")

    def ParseRule(self, fields, affixClass, where):
        if len(fields) < 4 or fields[0] != affixClass.kind:
            raise SourceError(f"{where}: expected a {affixClass.kind} rule")
        strip = "" if fields[2] == "0" else fields[2]
        add, _, continuation = fields[3].partition("/")
        add = "" if add == "0" else add
        condition = fields[4] if len(fields) > 4 else "."
        return AffixRule(strip, add, ConditionPattern(condition, affixClass.kind, where),
                         self.SplitFlags(continuation))

    def SplitFlags(self, text):
        if self.flagMode == "num":
            return [f for f in text.split(",") if f]
        if self.flagMode == "long":
            return [text[i : i + 2] for i in range(0, len(text), 2)]
        return list(text)


def ApplySuffix(rule, stem):
    if stem.endswith(rule.strip) and rule.condition.search(stem):
        return stem[: len(stem) - len(rule.strip)] + rule.add
    return None


def ApplyPrefix(rule, stem):
    if stem.startswith(rule.strip) and rule.condition.search(stem):
        return rule.add + stem[len(rule.strip) :]
    return None


def SecondSuffixes(affixes, rule, form):
    """The forms a continuation class of a suffix rule makes of its result; like the
    spell-checker, we allow two suffixes at most."""
    forms = []
    for flag in rule.continuation:
        affixClass = affixes.classes.get(flag)
        if affixClass is None or affixClass.kind != "SFX":
            continue
        for second in affixClass.rules:
            result = ApplySuffix(second, form)
            if result is not None:
                forms.append(result)
    return forms


def ExpandStem(affixes, stem, flags):
    """Every form of one stem: the stem itself, its suffixed and prefixed forms, and the
    prefixed forms of its suffixed forms where both classes allow the cross product."""
    forms = []
    if not any(f in affixes.noStem for f in flags):
        forms.append(stem)
    classes = [affixes.classes[f] for f in flags if f in affixes.classes]
    crossSuffixed = []
    for affixClass in classes:
        if affixClass.kind != "SFX":
            continue
        for rule in affixClass.rules:
            form = ApplySuffix(rule, stem)
            if form is None:
                continue
            suffixed = [form] + SecondSuffixes(affixes, rule, form)
            forms.extend(suffixed)
            if affixClass.cross:
                crossSuffixed.extend(suffixed)
    for affixClass in classes:
        if affixClass.kind != "PFX":
            continue
        for rule in affixClass.rules:
            if not rule.condition.search(stem) or not stem.startswith(rule.strip):
                continue
            for base in [stem] + (crossSuffixed if affixClass.cross else []):
                if base.startswith(rule.strip):
                    forms.append(rule.add + base[len(rule.strip) :])
    return forms


def SplitEntry(line):
    """Splits a .dic line into its stem and flag text; morphological fields are ignored."""
    entry = line.split()[0]
    slash = -1
    i = 0
    while i < len(entry):
        if entry[i] == "\\":
            i += 2
            continue
        if entry[i] == "/":
            slash = i
            break
        i += 1
    if slash < 0:
        return entry.replace("\\/", "/"), ""
    return entry[:slash].replace("\\/", "/"), entry[slash + 1 :]


def ExpandDictionary(dicPath, affPath):
    """All word forms of a .dic/.aff pair in the order the stems are listed, and the stems."""
    affixes = Affixes(affPath)
    lines = Decode(ReadText(dicPath), affixes.encoding, dicPath).splitlines()
    if not lines or not lines[0].strip().isdigit():
        raise SourceError(f"{dicPath}: first line is not the stem count")
    forms = []
    stems = []
    for line in lines[1:]:
        if not line.strip() or line.startswith(("\t", "#")):
            continue
        stem, flagText = SplitEntry(line)
        stems.append(stem)
        forms.extend(ExpandStem(affixes, stem, affixes.SplitFlags(flagText)))
    return forms, stems
