#include "engine/TextResources.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

std::filesystem::path TextResources::FileOf(std::string_view path) const {
    return root / (std::string(path) + ".json");
}

std::string TextResources::ReadText(std::string_view path) const {
    std::filesystem::path file = FileOf(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw ResourceError(file, "the resource is missing");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ResourceError(file, std::string("cannot be read: ") + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw ResourceError(file, "reading failed");
    return std::move(text).str();
}
