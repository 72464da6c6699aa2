#pragma once

#include "content/WordSet.h"

#include <optional>
#include <string>
#include <string_view>

// A single-pass reader of the shipped dictionary shape, {"wordsarray": ["...", ...]}, that
// inserts each word straight from the text: no document tree, no second buffer. It answers
// nothing when the text has another shape (other members, other value types), so a general
// JSON parser can take over; a syntax error inside the shape is reported with its position.
class DictionaryScanner {
public:
    struct SyntaxError {
        std::size_t offset;
        std::string problem;
    };

    // Fills `words`; returns nothing when done, or the first syntax error.
    // `otherShape` is set when the text is valid-looking JSON of a shape this reader leaves
    // to the general parser.
    static std::optional<SyntaxError> Scan(std::string_view text, WordSet& words, bool& otherShape);
};
