#pragma once

#include "content/Logo.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The JSON text of a level list or daily puzzle list ({"logosarray": [...]}), one record a
// line so that a changed level shows as a changed line.
std::string LevelListJson(const std::vector<Logo>& logos);

// `text` as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

// Writes the file through a temporary file in the same folder and a rename, so that readers
// see either the old file or the whole new one. Creates missing folders. Throws
// std::runtime_error naming the file on failure, leaving no temporary file behind.
void WriteFileAtomically(const std::filesystem::path& file, const std::string& text);
