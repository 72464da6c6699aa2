/*
 * Builds the JSON text of level lists and writes text to disk without exposing a half-written
 * file. String values pass through the escaping function, while keys and numbers are written
 * directly. Writing goes to a temporary file first, which takes the target's name only after its
 * content has been flushed and closed.
 */
#include "LevelJson.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c; // UTF-8 passes through unchanged
            }
        }
    }
    return out + "\"";
}

std::string LevelListJson(const std::vector<Logo>& logos) {
    std::string out = "{\"logosarray\": [\n";
    for (std::size_t i = 0; i < logos.size(); ++i) {
        const Logo& logo = logos[i];
        out += "{\"generated_set\": " + JsonString(logo.generated_set) + ", \"words\": [";
        for (std::size_t w = 0; w < logo.words.size(); ++w)
            out += (w ? ", " : "") + JsonString(logo.words[w]);
        out += "], \"row\": " + std::to_string(logo.row) +
               ", \"column\": " + std::to_string(logo.column) +
               ", \"subject\": " + JsonString(logo.subject) +
               ", \"level\": " + std::to_string(logo.level) + "}";
        // Commas stand only between records, as JSON allows none after the last; an empty list
        // still gives a valid empty array.
        out += i + 1 < logos.size() ? ",\n" : "\n";
    }
    return out + "]}\n";
}

void WriteFileAtomically(const std::filesystem::path& file, const std::string& text) {
    // Always throws, and reads errno when called, so nothing that may change errno can come
    // between the failed call and this one.
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(file.string() + ": " + what + " (" + std::strerror(errno) + ")");
    };
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        throw std::runtime_error(file.string() + ": cannot create its folder (" + error.message() +
                                 ")");
    std::filesystem::path temporary = file;
    // The process id keeps two running tools from writing the same temporary file. It stays in the
    // target's folder because a rename cannot cross file systems.
    temporary += ".tmp." + std::to_string(getpid());
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        fail("cannot be written");
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // Each step runs even if an earlier one failed, because written is tested last; the file is
    // thus closed in every case. The sync comes before the rename so that the new name does not
    // point to data not yet on disk.
    written = std::fflush(out) == 0 && written;
    written = fsync(fileno(out)) == 0 && written;
    written = std::fclose(out) == 0 && written;
    if (!written) {
        // Removing the temporary file may overwrite errno, which the message still needs.
        int saved = errno;
        std::remove(temporary.c_str());
        errno = saved;
        fail("writing failed");
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        int saved = errno;
        std::remove(temporary.c_str());
        errno = saved;
        fail("cannot replace the file");
    }
}
