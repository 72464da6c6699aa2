#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a resource cannot be read or parsed; the message names the file and the problem.
class ResourceError : public std::runtime_error {
public:
    ResourceError(std::filesystem::path file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem), file(std::move(file)) {}
    std::filesystem::path file;
};

// Text resources below a resources root (a setting), addressed by path without extension:
// "database/LogoListTR" is the file <root>/database/LogoListTR.json.
class TextResources {
public:
    explicit TextResources(std::filesystem::path root) : root(std::move(root)) {}

    // The whole file as text; throws ResourceError when it is missing or unreadable.
    std::string ReadText(std::string_view path) const;

    // Bytes of spare capacity after the text, enough for the JSON parsers to read in place.
    static constexpr std::size_t READ_PADDING = 64;

    std::filesystem::path FileOf(std::string_view path) const;
    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
};
