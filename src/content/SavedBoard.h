#pragma once

#include "content/Logo.h"

#include <string>
#include <vector>

// Whether a saved board, as read back from the database, fits the level: the record's size,
// and exactly the letters of the remaining words, all of which belong to the level.
bool SavedBoardFits(const std::string& board, const std::vector<std::string>& remaining,
                    const Logo& level);
