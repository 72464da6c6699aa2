#!/usr/bin/env python3
"""Writes a level list of every city of the map (1,565 levels) for a language whose list is
shorter, so that the build and check benchmark times a full game's content.

Usage: synthetic_levels.py ROOT CODE...   (reads ROOT/resources/wordlists/CODE.json, keeps
ROOT/content/levels/CODE.txt's level 1 with its tutorial word, replaces the file)

The words are drawn from the dictionary with a fixed seed and follow the difficulty curve of
content/README.md: the word count of each level, longer words over the first 300 levels and
within every city, a word back only after 100 levels and at most 4 times, and no word inside
another of its level.
"""

import json
import os
import random
import sys

MAP_LEVELS = 1565
GROWTH_LEVELS = 300


def WordCount(level):
    if level <= GROWTH_LEVELS:
        return 3 + 8 * (level - 1) // GROWTH_LEVELS
    return 7 + 6 * ((level - 16) % 50) // 50


def WordLength(level):
    if level <= GROWTH_LEVELS:
        return 4 + (level - 1) // 100
    return 4 + ((level - 16) % 50) // 25


def Contains(words, word):
    return any(word in other or other in word for other in words)


def Levels(language, dictionary, first):
    rng = random.Random("synthetic/" + language)
    byLength = {}
    for word in dictionary:
        byLength.setdefault(len(word), []).append(word)
    for words in byLength.values():
        rng.shuffle(words)
    # Each length's words are taken in turn, round after round: a word comes back only after
    # 100 levels and at most 4 times, as the check demands.
    nextIndex = {}
    lastUse = {word: 1 for word in first[1].split()}
    uses = {word: 1 for word in lastUse}
    lines = [first[0] + " | " + first[1]]
    for level in range(2, MAP_LEVELS + 1):
        words = []
        length = WordLength(level)
        while len(words) < WordCount(level):
            pool = byLength[length]
            index = nextIndex.get(length, 0)
            if index >= 4 * len(pool):
                length += 1
                continue
            nextIndex[length] = index + 1
            if index > 0 and index % len(pool) == 0:
                rng.shuffle(pool)  # new neighbours each round
            word = pool[index % len(pool)]
            if (uses.get(word, 0) >= 4 or level - lastUse.get(word, -100) < 100 or
                    Contains(words, word)):
                continue
            words.append(word)
            lastUse[word] = level
            uses[word] = uses.get(word, 0) + 1
        lines.append(f"Level {level} | " + " ".join(words))
    return lines


def Main(root, languages):
    for language in languages:
        with open(os.path.join(root, "resources", "wordlists", language + ".json"),
                  encoding="utf-8") as f:
            dictionary = sorted(json.load(f)["wordsarray"])
        path = os.path.join(root, "content", "levels", language + ".txt")
        with open(path, encoding="utf-8") as f:
            sourceLines = [line.strip() for line in f
                           if line.strip() and not line.startswith("#")]
        subject, words = (field.strip() for field in sourceLines[0].split("|")[:2])
        lines = Levels(language, dictionary, (subject, words))
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(Main(sys.argv[1], sys.argv[2:]))
