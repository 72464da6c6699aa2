#pragma once

#include <filesystem>

// A command-line tour of the content, database and text code: a fresh database in a
// temporary folder with its user rows, a board laid for a few words, a few texts.
int RunCliDemo(const std::filesystem::path& resourcesRoot);
