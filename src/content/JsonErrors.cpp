/*
 * Turns a place in a JSON text into words for error messages, either from a byte offset or from
 * where a simdjson document stopped.
 */
#include "content/JsonErrors.h"

std::string JsonPosition(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string JsonStopPosition(simdjson::ondemand::document& document, bool iterated,
                             const simdjson::padded_string& padded) {
    if (!iterated)
        return "";
    const char* location = nullptr;
    if (document.current_location().get(location) != simdjson::SUCCESS || location == nullptr)
        return "";
    std::string_view text(padded.data(), padded.size());
    return JsonPosition(text, static_cast<std::size_t>(location - padded.data()));
}
