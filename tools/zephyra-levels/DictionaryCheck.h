#pragma once

#include "ToolReport.h"
#include "content/WordSet.h"

#include <string>
#include <string_view>
#include <vector>

struct DictionaryReport {
    WordSet words;                 // every distinct string the file lists
    std::vector<Failure> failures; // "file: word N" and the problem
};

// Checks a dictionary's JSON text: an object whose only member "wordsarray" is an array of
// strings, each word once, in upper case, spelled in the language's board alphabet and from the
// shortest tested run up to the widest board in length. `file` names it in failures.
DictionaryReport CheckDictionary(const std::string& json, std::string_view language,
                                 const std::string& file);
