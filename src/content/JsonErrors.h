#pragma once

#include <simdjson.h>
#include <string>
#include <string_view>

// "line L, column C" of a byte offset into a JSON text, for error messages.
std::string JsonPosition(std::string_view text, std::size_t offset);

// Where the parser stopped in `padded`, as JsonPosition text, or "" when unknown (always for
// a document that `iterate` refused: it has no position to ask).
std::string JsonStopPosition(simdjson::ondemand::document& document, bool iterated,
                             const simdjson::padded_string& padded);
