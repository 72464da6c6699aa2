/*
 * Maps resource paths to JSON files and reads them whole, turning each failure into a
 * ResourceError.
 */
#include "engine/TextResources.h"

#include <cerrno>
#include <cstring>
#include <fstream>

std::filesystem::path TextResources::FileOf(std::string_view path) const {
    return root / (std::string(path) + ".json");
}

std::string TextResources::ReadText(std::string_view path) const {
    std::filesystem::path file = FileOf(path);
    // With an error code, a failed query gives false instead of throwing, so it counts as missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw ResourceError(file, "the resource is missing");
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        throw ResourceError(file, std::string("cannot be read: ") + std::strerror(errno));
    // The stream was opened at its end, so its position is the file's size.
    auto size = static_cast<std::size_t>(in.tellg());
    in.seekg(0);
    std::string text;
    // Spare capacity lets the JSON parser read the text in place instead of copying it.
    text.reserve(size + READ_PADDING);
    text.resize(size);
    if (!in.read(text.data(), static_cast<std::streamsize>(size)))
        throw ResourceError(file, "reading failed");
    return text;
}
